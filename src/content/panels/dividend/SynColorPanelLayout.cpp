#include <string>

#include "content/panels/PanelObject.h"
#include "content/panels/dividend/DividendPanels.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/dividend/SynColorPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

game::SynColorPanel* BuildSynColorPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::SynColorPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::SynColorPanel>();
  W::Dim(go);
  GameObject* box = &W::Box("Box", go, {0, 40}, {660, 700})->gameObject();
  W::Label("Title", box, {0, 280}, {600, 80}, engine::Tr("dividend.make_melon"), 56, W::kRed);
  W::Label("Sub", box, {0, 215}, {600, 40}, engine::Tr("dividend.make_text"), 26);

  // Each piece: its ball, its name and (child 2) how many the player holds.
  GameObject* poos = UI::CreateRect("poos", box, {0, 40}, {620, 260});
  for (int c = 0; c < 5; ++c) {
    const engine::Vec2 at{-248.0f + 124.0f * static_cast<float>(c), 0};
    GameObject* piece = UI::CreateRect("color" + std::to_string(c), poos, at, {120, 240});
    UI::CreateImage("Ball", piece, {0, 40}, {96, 96}, Color::White(), W::Rounded(96, 96, 48, PieceColor(c), Color::White(), 4))
        ->raycastTarget = false;
    W::Label("Name", piece, {0, -40}, {124, 36}, PieceName(c), 22);
    W::Label("Count", piece, {0, -85}, {120, 44}, "0", 36, W::kOrange);
  }
  panel->poos = &poos->transform();
  panel->hechengBtn = W::MainButton("hechengBtn", box, {0, -170}, {360, 96}, engine::Tr("synthesis"), W::kOrange);
  panel->back = W::MainButton("back", box, {0, -280}, {240, 76}, engine::Tr("back"), Color::FromBytes(150, 150, 150));
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
