#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/treasure/TreasurePanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/treasure/strategyPanel.h"

namespace content {

using engine::GameObject;
using engine::UI;
using W = HudWidgets;

game::strategyPanel* BuildStrategyPanel(GameObject* uiRoot, game::UIManager*) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::strategyPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::strategyPanel>();
  W::Dim(go, 0.7f);
  GameObject* box = &W::Box("Box", go, {0, 0}, {640, 900})->gameObject();
  W::Label("Title", box, {0, 380}, {500, 80}, engine::Tr("treasure.rules_title"), 56, W::kRed);
  const char* lines[] = {
      engine::Tr("treasure.rule1").c_str(), engine::Tr("treasure.rule2").c_str(), engine::Tr("treasure.rule3").c_str(),
      engine::Tr("treasure.rule4").c_str(), engine::Tr("treasure.rule5").c_str(), engine::Tr("treasure.rule6").c_str(),
  };
  float y = 260;
  for (const char* line : lines) {
    engine::Text* t = W::Label("line", box, {0, y}, {540, 70}, line, 34);
    t->alignment = engine::TextAnchor::MiddleLeft;
    y -= 100;
  }
  panel->backBtn = W::MainButton("backBtn", box, {0, -370}, {280, 96}, engine::Tr("back"), W::kOrange);
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
