#include "content/panels/home/PanelOrder.h"

#include <array>
#include <string_view>

#include "engine/core/GameObject.h"

namespace content {

namespace {

// Bottom to top. Reward screens open over the screens that lead to them; the questions and the
// ad notice over everything.
constexpr std::array<std::string_view, 34> kOrder = {
    "HomePanel",          "GamePanel",          "BounceGamePanel", "TaskInGame",       "ShopPanel",
    "BounceShopPanel",    "PropsPanel",         "SetPanel",        "BounceSetPanel",   "RankPanel",
    "TreasurePage",       "strategyPanel",      "CashPanel",       "RedPacketPanel",   "SignPanel",
    "SignInPanel",        "TurntablePanel",     "DialPanel",       "GiftPanel",        "BounceTaskPanel",    "TaskFailurePanel",
    "BounceUpgradePanel", "BounceFailurePanel", "OverPanel",       "UpgradePanel",     "SynColorPanel",
    "GetColorBallPanel",  "GetColorPanel",      "HBRedPanel",      "HBPanel",          "AwardPanel",
    "BackHomePanel",      "ExitPanel",          "ADPanel"};

int Rank(std::string_view name) {
  for (size_t i = 0; i < kOrder.size(); ++i) {
    if (kOrder[i] == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void PanelOrder::Place(engine::GameObject* panel) {
  engine::Transform* parent = panel ? panel->transform().parent() : nullptr;
  const int mine = panel ? Rank(panel->name) : -1;
  if (!parent || mine < 0) return;
  int index = 0;
  for (int i = 0; i < parent->childCount(); ++i) {
    const engine::GameObject& sib = parent->GetChild(i)->gameObject();
    if (&sib == panel) continue;
    const int r = Rank(sib.name);
    if (r >= 0 && r < mine) index = i + 1;
  }
  // The panel's own slot is counted while it is still in the list.
  if (panel->transform().GetSiblingIndex() < index) --index;
  panel->transform().SetSiblingIndex(index);
}

}  // namespace content
