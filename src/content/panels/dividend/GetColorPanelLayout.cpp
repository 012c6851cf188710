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
#include "game/panels/dividend/GetColorPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

namespace {

// The dividend ball: five colour bands in one round picture.
void DividendBall(GameObject* parent, engine::Vec2 pos, float size) {
  GameObject* ball = UI::CreateRect("Ball", parent, pos, {size, size});
  for (int c = 0; c < 5; ++c) {
    // Each band is smaller than the last by 18% of the full size and is drawn over it, so the
    // larger discs show as rings. At size 200 the diameters are about 200, 164, 128, 92 and 56. A
    // sixth band would be 20 wide and a seventh negative.
    const float s = size * (1.0f - 0.18f * static_cast<float>(c));
    const int px = static_cast<int>(s);
    UI::CreateImage("Band" + std::to_string(c), ball, {0, 0}, {s, s}, Color::White(),
                    W::Rounded(px, px, s / 2, PieceColor(c)))
        ->raycastTarget = false;
  }
}

}  // namespace

Color PieceColor(int color) {
  static constexpr Color kColors[5] = {Color::FromBytes(236, 70, 60), Color::FromBytes(255, 150, 30),
                                       Color::FromBytes(250, 210, 40), Color::FromBytes(70, 190, 90),
                                       Color::FromBytes(60, 140, 240)};
  // An index outside 0 to 4 falls back to entry 0, so PieceColor(7) gives red instead of reading
  // past the table.
  return kColors[color >= 0 && color < 5 ? color : 0];
}

const char* PieceName(int color) {
  const char* kNames[5] = {engine::Tr("shard.red").c_str(), engine::Tr("shard.orange").c_str(),
                           engine::Tr("shard.yellow").c_str(), engine::Tr("shard.green").c_str(),
                           engine::Tr("shard.blue").c_str()};
  return kNames[color >= 0 && color < 5 ? color : 0];
}

game::GetColorPanel* BuildGetColorPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::GetColorPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::GetColorPanel>();
  W::Dim(go);
  GameObject* box = &W::Box("Box", go, {0, 40}, {600, 640})->gameObject();
  W::Label("Title", box, {0, 250}, {540, 80}, engine::Tr("dividend.got_melon"), 56, W::kRed);
  DividendBall(box, {0, 90}, 200);
  panel->showText = W::Label("showText", box, {0, -50}, {560, 50}, engine::Tr("dividend.owned_zero"), 32);
  panel->goBtn = W::MainButton("goBtn", box, {0, -140}, {360, 96}, engine::Tr("dividend.view"), W::kOrange);
  panel->remindBtn = W::MainButton("remindBtn", box, {0, -250}, {300, 80}, engine::Tr("dividend.remind"), W::kGreen);
  panel->closeBtn = W::CloseCross("closeBtn", box, {270, 290});
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

// The order of the calls does not decide what draws on top, since each builder places its own
// panel. By kOrder the synthesis screen ends up lowest, then the single piece, then the new ball.
void BuildDividendPanels(GameObject* uiRoot, game::UIManager* ui) {
  BuildSynColorPanel(uiRoot, ui);
  BuildGetColorBallPanel(uiRoot, ui);
  BuildGetColorPanel(uiRoot, ui);
}

}  // namespace content
