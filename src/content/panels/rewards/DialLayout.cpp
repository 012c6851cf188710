#include <cmath>
#include <string>
#include <vector>

#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/rewards/RewardArt.h"
#include "content/panels/rewards/RewardPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/data/StaticData.h"
#include "game/panels/rewards/DialItem.h"
#include "game/panels/rewards/DialPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

using engine::kPi;
// Disc, pointer and hub all use this height, which keeps the pointer turning about the middle of
// the disc.
constexpr float kDialY = 120;

Icon PrizeIcon(game::AwardType type) {
  switch (type) {
    case game::AwardType::Gold: return Icon::Coin;
    case game::AwardType::SmokeBall: return Icon::SmokeBall;
    case game::AwardType::HeavyBall: return Icon::HeavyBall;
    // Award types without a picture of their own are shown as a gift.
    default: return Icon::Gift;
  }
}

// Slot i sits 60i degrees clockwise from the bottom, where the pointer rests after a spin to i.
void BuildPrizeRing(GameObject* disc) {
  // The scene may be built before the start-up object has read the tables; reading them twice is a no-op.
  game::StaticData::Instance().LoadInfo();
  const std::vector<game::DialInfo> rows = game::StaticData::Instance().GetDialInfoList();
  for (int i = 0; i < 6; ++i) {
    const float a = (180.0f + 60.0f * static_cast<float>(i)) * kPi / 180.0f;
    GameObject* slot = UI::CreateRect("slot" + std::to_string(i), disc, {190.0f * std::sin(a), 190.0f * std::cos(a)}, {150, 150});
    if (i >= static_cast<int>(rows.size())) {
      W::Label("Text", slot, {0, 0}, {150, 40}, engine::Tr("dial.thanks"), 26);
      continue;
    }
    W::Picture("Icon", slot, {0, 18}, 80, PrizeIcon(rows[static_cast<size_t>(i)].AwardType));
    W::Label("Text", slot, {0, -44}, {150, 40}, "x" + std::to_string(rows[static_cast<size_t>(i)].Num), 30, W::kRed);
  }
}

void RegisterDialItem() {
  engine::Prefab::Register("Prefabs/UI/DialItem", "DialItem", [](engine::Transform* parent) {
    // A null parent is allowed and creates the icon without one.
    engine::Image* img = UI::CreateImage("DialItem", parent ? &parent->gameObject() : nullptr, {0, 0}, {64, 64});
    img->raycastTarget = false;
    auto* item = img->gameObject().AddComponent<game::DialItem>();
    // The image on the prefab's root is itself the icon, so changing item->icon changes the whole
    // item.
    item->icon = img;
    return &img->gameObject();
  });
}

}  // namespace

game::DialPanel* BuildDialPanel(GameObject* uiRoot, game::UIManager* ui) {
  RegisterDialItem();
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::DialPanel>(uiRoot);
  UI::AddGroup(go, false);
  W::Dim(go, 0.8f);
  auto* panel = go->AddComponent<game::DialPanel>();

  W::Label("Title", go, {0, 560}, {500, 90}, engine::Tr("dial.title"), 64, W::kGold);
  // The gold counter the prizes fly to.
  engine::Image* goldBar = UI::CreateImage("goldBar", go, {0, 460}, {300, 70}, Color::White(),
                                           W::Rounded(300, 70, 35, Color::FromBytes(0, 0, 0, 140), W::kGold, 3));
  goldBar->raycastTarget = false;
  panel->gold = &W::Picture("gold", &goldBar->gameObject(), {-105, 0}, 60, Icon::Coin)->transform();
  panel->goldText = W::Label("goldText", &goldBar->gameObject(), {25, 0}, {200, 56}, "0", 36, W::kGold);
  panel->exit = W::CloseCross("exit", go, {300, 570});

  engine::Image* disc = UI::CreateImage("disc", go, {0, kDialY}, {560, 560}, Color::White(), RewardArt::DialDisc());
  disc->raycastTarget = false;
  BuildPrizeRing(&disc->gameObject());
  // The pointer turns about the dial's centre; its arrow points up at rest.
  GameObject* pointer = UI::CreateRect("pointer", go, {0, kDialY}, {10, 10});
  engine::Image* arrow = UI::CreateImage("arrow", pointer, {0, 60}, {48, 160}, Color::White(), RewardArt::DialArrow());
  arrow->raycastTarget = false;
  panel->pointer = &pointer->transform();
  engine::Image* hub = UI::CreateImage("hub", go, {0, kDialY}, {100, 100}, Color::White(), RewardArt::Disc(100, W::kGold, W::kRed, 8));
  hub->raycastTarget = false;

  panel->turn = W::MainButton("turn", go, {0, -330}, {380, 110}, engine::Tr("dial"), W::kOrange, true);
  panel->gain = W::MainButton("gain", go, {0, -330}, {380, 110}, engine::Tr("claim"), W::kGreen);
  panel->gain->gameObject().SetActive(false);
  W::Label("hint", go, {0, -430}, {600, 40}, engine::Tr("dial.video_text"), 28, Color::White());

  GameObject* award = UI::CreateStretched("award", go);
  panel->award = &award->transform();

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
