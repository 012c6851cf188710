#include <cmath>
#include <string>

#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/rewards/RewardArt.h"
#include "content/panels/rewards/RewardPanels.h"
#include "content/panels/rewards/RewardWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/rewards/TurntablePanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

using engine::kPi;
// Shared height of the base, wheel and cap, and the reference for the pointer, so the whole dial
// moves together when this changes.
constexpr float kWheelY = 170;

// What each sector pays, in the order of the sectors.
struct SectorLook {
  const char* caption;  // a key of the string table
  Icon icon;
};
constexpr SectorLook kSectors[6] = {
    {"wheel.thanks", Icon::Star}, {"wheel.colour_ball", Icon::SmokeBall}, {"red_packet", Icon::RedPacket},
    {"wheel.thanks", Icon::Star}, {"wheel.colour_ball", Icon::SmokeBall}, {"red_packet", Icon::RedPacket},
};

// The wheel: sector k is centred 60k degrees clockwise from the top, so a turn of 60k degrees
// (counter-clockwise) brings it under the pointer.
engine::Image* BuildWheel(GameObject* go) {
  engine::Image* wheel = UI::CreateImage("turntable", go, {0, kWheelY}, {560, 560}, Color::White(), RewardArt::Wheel());
  wheel->raycastTarget = false;
  for (int k = 0; k < 6; ++k) {
    const float a = 60.0f * static_cast<float>(k) * kPi / 180.0f;
    GameObject* sector = UI::CreateRect("sector" + std::to_string(k), &wheel->gameObject(),
                                        {175.0f * std::sin(a), 175.0f * std::cos(a)}, {160, 170});
    sector->transform().SetLocalEulerAngles({0, 0, -60.0f * static_cast<float>(k)});
    W::Picture("Icon", sector, {0, 30}, 72, kSectors[k].icon);
    W::Label("Text", sector, {0, -40}, {160, 40}, engine::Tr(kSectors[k].caption), 28, Color::White());
  }
  return wheel;
}

}  // namespace

game::TurntablePanel* BuildTurntablePanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::TurntablePanel>(uiRoot);
  UI::AddGroup(go, false);
  W::Dim(go, 0.8f);
  auto* panel = go->AddComponent<game::TurntablePanel>();

  W::Label("Title", go, {0, 570}, {500, 90}, engine::Tr("wheel.title"), 64, W::kGold);
  W::Label("lastCaption", go, {-40, 490}, {240, 44}, engine::Tr("wheel.spins_left"), 32, Color::White());
  panel->lastTurntableText = W::Label("lastTurntableText", go, {90, 490}, {80, 44}, "0", 36, W::kGold);
  panel->backBtn = W::CloseCross("backBtn", go, {300, 580});

  engine::Image* base = UI::CreateImage("wheelBase", go, {0, kWheelY}, {600, 600}, Color::White(),
                                        RewardArt::Disc(600, Color::FromBytes(255, 150, 30), Color::FromBytes(255, 214, 64), 10));
  base->raycastTarget = false;
  panel->turntable = &BuildWheel(go)->transform();
  engine::Image* cap = UI::CreateImage("cap", go, {0, kWheelY}, {130, 130}, Color::White(),
                                       RewardArt::Disc(130, W::kRed, W::kGold, 8));
  cap->raycastTarget = false;
  W::Label("Text", &cap->gameObject(), {0, 0}, {120, 60}, engine::Tr("dial"), 36, W::kGold);
  engine::Image* pointer = UI::CreateImage("pointer", go, {0, kWheelY + 255}, {70, 86}, Color::White(), RewardArt::WheelPointer());
  pointer->raycastTarget = false;

  // Five turns towards the big prize.
  panel->giftText = W::Label("giftText", go, {0, -150}, {500, 44}, engine::Tr("wheel.five_for_prize"), 32, W::kGold);
  GameObject* marks = UI::CreateRect("openParent", go, {0, -215}, {560, 70});
  for (int i = 0; i < 5; ++i) RewardWidgets::Mark("mark" + std::to_string(i), marks, {-220.0f + 110.0f * static_cast<float>(i), 0}, 60);
  panel->openParent = marks;
  engine::Image* gift = UI::CreateImage("getGiftBtn", go, {0, -320}, {300, 100}, Color::White(),
                                        W::ButtonSprite(300, 100, engine::Tr("wheel.big_packet"), W::kRed, false));
  panel->getGiftBtn = UI::AddButton(&gift->gameObject());
  engine::Image* lock = UI::CreateImage("lock", &gift->gameObject(), {0, 0}, {300, 100}, Color::White(),
                                        W::Rounded(300, 100, 45, Color::FromBytes(40, 40, 40, 150)));
  lock->raycastTarget = false;
  lock->transform().SetSiblingIndex(0);
  // The padlock sits on the corner, clear of the caption.
  W::Picture("Icon", &lock->gameObject(), {132, 36}, 56, Icon::Padlock);

  panel->begainBtn = W::MainButton("begainBtn", go, {-170, -450}, {310, 100}, engine::Tr("wheel.free_spin"), W::kGreen);
  panel->adGetBtn =
      W::MainButton("adGetBtn", go, {170, -450}, {310, 100}, engine::Tr("wheel.video_spin"), W::kOrange, true);

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
