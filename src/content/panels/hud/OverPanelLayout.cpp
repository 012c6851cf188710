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
#include "game/panels/OverPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

game::OverPanel* BuildOverPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::OverPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::OverPanel>();

  // The whole screen is the tap that closes a victory.
  engine::Image* bgImage = W::Dim(go, 0.7f);
  bgImage->gameObject().name = "bg";
  panel->bg = UI::AddButton(&bgImage->gameObject());
  panel->bg->transition = engine::Selectable::Transition::None;

  GameObject* failure = &W::Box("failure", go, {0, 60}, {600, 640})->gameObject();
  W::Label("Title", failure, {0, 240}, {540, 90}, engine::Tr("game_over"), 68, W::kRed);
  GameObject* fieldWhy = UI::CreateStretched("field", failure);
  W::Label("Sub", fieldWhy, {0, 160}, {540, 50}, engine::Tr("over.balls_text"), 28);
  W::Picture("Face", fieldWhy, {0, 20}, 180, Icon::HeavyBall);
  panel->fieldFailure = &fieldWhy->transform();
  GameObject* classicWhy = UI::CreateStretched("classic", failure);
  W::Label("Sub", classicWhy, {0, 160}, {540, 50}, engine::Tr("over.cubes_text"), 28);
  // A full 2 x 2 corner of the board.
  const char* tiles[] = {"2", "4", "8", "16"};
  for (int k = 0; k < 4; ++k) {
    engine::Image* tile = UI::CreateImage(std::string("Tile") + tiles[k], classicWhy, {k % 2 ? 45.0f : -45.0f, k < 2 ? 65.0f : -25.0f},
                                          {84, 84}, Color::White(), W::Rounded(84, 84, 14, W::kOrange));
    tile->raycastTarget = false;
    W::Label("Text", &tile->gameObject(), {0, 0}, {80, 60}, tiles[k], 38, Color::White());
  }
  classicWhy->SetActive(false);
  panel->classicFailure = &classicWhy->transform();
  panel->adBtn = W::MainButton("adBtn", failure, {0, -130}, {380, 104}, engine::Tr("revive"), W::kGreen, true);
  panel->giveUp = W::MainButton("giveUp", failure, {0, -250}, {380, 96}, engine::Tr("restart"), W::kOrange);
  panel->failure = &failure->transform();

  GameObject* victory = &W::Box("victory", go, {0, 60}, {600, 640})->gameObject();
  W::Label("Title", victory, {0, 240}, {540, 90}, engine::Tr("level_passed"), 68, W::kRed);
  W::Picture("Coin", victory, {-110, 80}, 130, Icon::Coin);
  panel->gold = W::Label("gold", victory, {60, 80}, {260, 130}, "50", 110, W::kOrange);
  panel->twoGet = W::MainButton("twoGet", victory, {0, -130}, {380, 104}, engine::Tr("claim_double"), W::kGreen, true);
  panel->victory = &victory->transform();

  GameObject* win = &W::Box("win", go, {0, 60}, {600, 520})->gameObject();
  W::Label("Title", win, {0, 150}, {540, 100}, engine::Tr("all_passed"), 76, W::kRed);
  W::Picture("Star", win, {0, -20}, 200, Icon::Star);
  panel->win = &win->transform();

  panel->hint =
      &W::Label("hint", go, {0, -380}, {600, 60}, engine::Tr("tap_to_continue"), 36, Color::White())->transform();

  // A tap on a view's box still reaches the background.
  for (GameObject* view : {failure, victory, win}) view->GetComponent<engine::Image>()->raycastTarget = false;
  for (GameObject* view : {failure, victory, win, &panel->hint->gameObject()}) view->SetActive(false);
  engine::World::Get().EndBatch();
  return panel;
}

}  // namespace content
