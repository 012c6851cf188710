#include "content/panels/PanelObject.h"
#include "content/panels/hud/HudPanels.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/UpgradePanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

game::UpgradePanel* BuildUpgradePanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::UpgradePanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::UpgradePanel>();
  W::Dim(go, 0.7f);
  GameObject* box = &W::Box("Box", go, {0, 40}, {620, 760})->gameObject();
  W::Label("Title", box, {0, 320}, {560, 80}, engine::Tr("drop_reward.title"), 60, W::kRed);
  panel->closeBtn = W::CloseCross("closeBtn", box, {280, 350});

  // What the next grade may bring.
  GameObject* descript = UI::CreateStretched("descriptPanel", box);
  GameObject* lines = UI::CreateStretched("miaosu", descript);
  for (int i = 0; i < 3; ++i) W::Label("Line" + std::to_string(i), lines, {0, 160.0f - 90.0f * i}, {560, 70}, "", 30);
  panel->descriptPanel = &descript->transform();

  // What this drop count won.
  GameObject* get = UI::CreateStretched("getPanel", box);
  UI::CreateImage("Glow", get, {0, 110}, {300, 300}, Color::White(), W::Rounded(300, 300, 150, Color::FromBytes(255, 226, 120, 150)))
      ->raycastTarget = false;
  panel->rewardImg = W::Picture("rewardImg", get, {0, 110}, 220, Icon::SmokeBall);
  panel->rewardText = W::Label("rewardText", get, {0, -60}, {560, 90}, "", 64, W::kOrange);
  panel->doubleBtn =
      W::MainButton("doubleBtn", get, {0, -180}, {400, 104}, engine::Tr("claim_double2"), W::kGreen, true);
  panel->openHBBtn =
      W::MainButton("openHBBtn", get, {0, -180}, {400, 104}, engine::Tr("drop_reward.video_open"), W::kRed, true);
  panel->hbVideo = W::ButtonSprite(400, 104, engine::Tr("drop_reward.video_open"), W::kRed, true);
  panel->noViedo = W::ButtonSprite(400, 104, engine::Tr("drop_reward.free_open"), W::kRed, false);
  panel->giftBtn = W::IconButton("giftBtn", get, {230, 250}, engine::Tr("explain"), Icon::Gift);
  GameObject* giftGo = &panel->giftBtn->gameObject();
  // Hung by its right end from the button's middle, so it floats up inside the box: centred on the button
  // it would run off the right edge over the close cross.
  panel->tip = UI::CreateImage("tip", giftGo, {0, 65}, {260, 70}, Color::White(), W::Rounded(260, 70, 20, Color::FromBytes(90, 60, 40, 230)));
  UI::SetPivot(&panel->tip->gameObject(), {1, 0.5f});
  W::Label("Text", &panel->tip->gameObject(), {0, 0}, {250, 60}, engine::Tr("drop_reward.more"), 24, Color::White());
  panel->tip->gameObject().SetActive(false);
  panel->tomorrwBtn =
      W::MainButton("tomorrwBtn", get, {0, -300}, {300, 80}, engine::Tr("drop_reward.tomorrow"), W::kOrange);
  panel->tommorrwTip =
      &W::Label("tommorrwTip", get, {0, -360}, {500, 40}, engine::Tr("drop_reward.tomorrow_text"), 24)->transform();
  panel->tomorrwBtn->gameObject().SetActive(false);
  panel->tommorrwTip->gameObject().SetActive(false);
  panel->getPanel = &get->transform();

  panel->exitBtn = W::MainButton("exitBtn", box, {0, -300}, {320, 90}, engine::Tr("take"), W::kOrange);
  panel->allSprite = {W::IconSprite(Icon::SmokeBall), W::IconSprite(Icon::HeavyBall), W::IconSprite(Icon::RedPacket)};
  engine::World::Get().EndBatch();
  return panel;
}

}  // namespace content
