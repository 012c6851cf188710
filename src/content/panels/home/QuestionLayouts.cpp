#include "content/panels/PanelObject.h"
#include "content/panels/home/HomePanels.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "game/panels/BackHomePanel.h"
#include "game/panels/ExitPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

namespace {

// A question box: title, line, a grey "no" on the left and the orange "yes" on the right.
GameObject* BuildQuestion(GameObject* go, const char* title, const char* line) {
  W::Dim(go);
  GameObject* box = &W::Box("Box", go, {0, 40}, {580, 420})->gameObject();
  W::Label("Title", box, {0, 125}, {520, 70}, title, 50, W::kOrange);
  W::Label("Text", box, {0, 30}, {520, 90}, line, 36);
  return box;
}

}  // namespace

game::ExitPanel* BuildExitPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::ExitPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::ExitPanel>();
  GameObject* box = BuildQuestion(go, engine::Tr("quit.title").c_str(), engine::Tr("quit.question").c_str());
  panel->no = W::MainButton("no", box, {-130, -115}, {220, 92}, engine::Tr("cancel"), Color::FromBytes(150, 150, 150));
  panel->yes = W::MainButton("yes", box, {130, -115}, {220, 92}, engine::Tr("ok"), W::kOrange);
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

game::BackHomePanel* BuildBackHomePanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::BackHomePanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::BackHomePanel>();
  GameObject* box = BuildQuestion(go, engine::Tr("back_home.title").c_str(), engine::Tr("back_home.question").c_str());
  panel->noBtn =
      W::MainButton("noBtn", box, {-130, -115}, {220, 92}, engine::Tr("play_on"), Color::FromBytes(150, 150, 150));
  panel->sureBtn = W::MainButton("sureBtn", box, {130, -115}, {220, 92}, engine::Tr("ok"), W::kOrange);
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
