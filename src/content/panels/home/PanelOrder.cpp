#include "content/panels/home/PanelOrder.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/panels/AwardPanel.h"
#include "game/panels/BackHomePanel.h"
#include "game/panels/ExitPanel.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/HBRedPanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/OverPanel.h"
#include "game/panels/PropsPanel.h"
#include "game/panels/RedPacketPanel.h"
#include "game/panels/SetPanel.h"
#include "game/panels/ShopPanel.h"
#include "game/panels/UpgradePanel.h"
#include "game/panels/bounce/BounceFailurePanel.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/panels/bounce/BounceSetPanel.h"
#include "game/panels/bounce/BounceShopPanel.h"
#include "game/panels/bounce/BounceTaskPanel.h"
#include "game/panels/bounce/BounceUpgradePanel.h"
#include "game/panels/dividend/GetColorBallPanel.h"
#include "game/panels/dividend/GetColorPanel.h"
#include "game/panels/dividend/SynColorPanel.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/panels/rewards/DialPanel.h"
#include "game/panels/rewards/SignInPanel.h"
#include "game/panels/rewards/SignPanel.h"
#include "game/panels/rewards/TurntablePanel.h"
#include "game/panels/task/GiftPanel.h"
#include "game/panels/task/TaskFailurePanel.h"
#include "game/panels/task/TaskInGame.h"
#include "game/panels/treasure/RankPanel.h"
#include "game/panels/treasure/TreasurePage.h"
#include "game/panels/treasure/strategyPanel.h"
#include "game/shell/ADPanel.h"
#include "game/shell/PanelName.h"

namespace content {

namespace {

template <class... Panels>
std::vector<std::string> NamesOf() {
  return {game::PanelName<Panels>()...};
}

// Bottom to top. Reward screens open over the screens that lead to them; the questions and the
// ad notice over everything.
const std::vector<std::string>& Order() {
  static const std::vector<std::string> order = NamesOf<
      game::HomePanel, game::GamePanel, game::BounceGamePanel, game::TaskInGame, game::ShopPanel,
      game::BounceShopPanel, game::PropsPanel, game::SetPanel, game::BounceSetPanel, game::RankPanel,
      game::TreasurePage, game::strategyPanel, game::CashPanel, game::RedPacketPanel, game::SignPanel,
      game::SignInPanel, game::TurntablePanel, game::DialPanel, game::GiftPanel, game::BounceTaskPanel,
      game::TaskFailurePanel, game::BounceUpgradePanel, game::BounceFailurePanel, game::OverPanel,
      game::UpgradePanel, game::SynColorPanel, game::GetColorBallPanel, game::GetColorPanel, game::HBRedPanel,
      game::HBPanel, game::AwardPanel, game::BackHomePanel, game::ExitPanel, game::ADPanel>();
  return order;
}

int Rank(std::string_view name) {
  const std::vector<std::string>& order = Order();
  for (size_t i = 0; i < order.size(); ++i) {
    if (order[i] == name) return static_cast<int>(i);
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
