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
#include "game/panels/dividend/GetColorBallPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

game::GetColorBallPanel* BuildGetColorBallPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::GetColorBallPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::GetColorBallPanel>();
  W::Dim(go);
  GameObject* box = &W::Box("Box", go, {0, 40}, {560, 560})->gameObject();
  W::Label("Title", box, {0, 210}, {500, 80}, engine::Tr("dividend.got_shard"), 52, W::kRed);
  for (int c = 0; c < 5; ++c) {
    panel->allBall.push_back(W::Rounded(160, 160, 80, PieceColor(c), Color::White(), 6));
    panel->allText.push_back(W::ButtonSprite(300, 70, PieceName(c), PieceColor(c), false));
  }
  UI::CreateImage("Ball", box, {0, 50}, {160, 160}, Color::White(), panel->allBall[0])->raycastTarget = false;
  UI::CreateImage("TextImg", box, {0, -80}, {300, 70}, Color::White(), panel->allText[0])->raycastTarget = false;
  panel->GetBtn = W::MainButton("GetBtn", box, {0, -190}, {300, 90}, engine::Tr("take"), W::kOrange);
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
