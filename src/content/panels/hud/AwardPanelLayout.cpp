#include "content/panels/PanelObject.h"
#include "content/panels/hud/HudPanels.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/AwardPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::GameObject;
using engine::UI;
using W = HudWidgets;

game::AwardPanel* BuildAwardPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::AwardPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::AwardPanel>();
  W::Dim(go);
  GameObject* box = &W::Box("Box", go, {0, 40}, {580, 560})->gameObject();
  W::Label("Title", box, {0, 220}, {520, 70}, engine::Tr("award.bought"), 52, W::kRed);
  W::Label("Sub", box, {0, 160}, {520, 40}, engine::Tr("award.in_bag"), 28);
  W::Picture("smokeBall", box, {-130, 30}, 140, Icon::SmokeBall);
  panel->smokeBallText = W::Label("smokeBallText", box, {-130, -80}, {200, 70}, "X0", 56, W::kBrown);
  W::Picture("heavyBall", box, {130, 30}, 140, Icon::HeavyBall);
  panel->shuffleBallText = W::Label("shuffleBallText", box, {130, -80}, {200, 70}, "X0", 56, W::kBrown);
  panel->sure = W::MainButton("sure", box, {0, -200}, {300, 96}, engine::Tr("ok"));
  engine::World::Get().EndBatch();
  return panel;
}

}  // namespace content
