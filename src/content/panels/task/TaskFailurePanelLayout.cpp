#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/task/TaskPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/task/TaskFailurePanel.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

game::TaskFailurePanel* BuildTaskFailurePanel(GameObject* uiRoot, game::UIManager*) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::TaskFailurePanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::TaskFailurePanel>();
  W::Dim(go);
  GameObject* box = &W::Box("Box", go, {0, 10}, {600, 660})->gameObject();
  W::Label("Title", box, {0, 250}, {540, 80}, engine::Tr("task.failed"), 60, W::kRed);
  W::Picture("Clock", box, {0, 120}, 140, Icon::Star);
  W::Label("Sub", box, {0, 10}, {540, 44}, engine::Tr("task.time_up"), 30);
  panel->goalText = W::Label("goalText", box, {0, -40}, {540, 44}, "", 28, W::kOrange);
  panel->retryBtn = W::MainButton("retryBtn", box, {0, -140}, {380, 96}, engine::Tr("try_again"), W::kGreen, true);
  panel->giveUpBtn =
      W::MainButton("giveUpBtn", box, {0, -255}, {300, 80}, engine::Tr("give_up"), Color::FromBytes(150, 150, 150));
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
