#include <string>

#include "content/panels/PanelObject.h"
#include "content/panels/home/HomePanels.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/data/StaticData.h"
#include "game/panels/PropsItem.h"
#include "game/panels/PropsPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

constexpr int kTiles = 6;  // one per pack of the table

game::PropsItem* BuildTile(GameObject* parent, int i, Vec2 pos, engine::Button** buy) {
  GameObject* tile = &UI::CreateImage("item" + std::to_string(i), parent, pos, {300, 300}, Color::White(),
                                      W::Rounded(300, 300, 30, Color::White(), Color::FromBytes(255, 200, 120), 4))
                          ->gameObject();
  auto* item = tile->AddComponent<game::PropsItem>();
  item->name = W::Label("name", tile, {0, 115}, {280, 50}, "", 34, W::kBrown);
  item->smokeBallImage = W::Picture("smokeBallImage", tile, {-65, 30}, 90, Icon::SmokeBall);
  item->heavyBallImage = W::Picture("heavyBallImage", tile, {65, 30}, 90, Icon::HeavyBall);
  item->smokeBallCountText = W::Label("smokeBallCountText", tile, {-65, -38}, {120, 40}, "", 32, W::kOrange);
  item->heavyBallCountText = W::Label("heavyBallCountText", tile, {65, -38}, {120, 40}, "", 32, W::kOrange);
  item->single = W::Picture("single", tile, {-45, 20}, 110, Icon::SmokeBall);
  item->singleText = W::Label("singleText", tile, {70, 20}, {120, 50}, "", 40, W::kOrange);
  item->price = W::Label("price", tile, {-70, -100}, {130, 50}, "", 32, W::kRed);
  *buy = W::MainButton("buyBtn" + std::to_string(i), tile, {65, -100}, {150, 70}, engine::Tr("buy"), W::kOrange);
  return item;
}

}  // namespace

game::PropsPanel* BuildPropsPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::PropsPanel>(uiRoot);
  UI::AddGroup(go, false);
  W::Dim(go);
  auto* panel = go->AddComponent<game::PropsPanel>();
  GameObject* box = &W::Box("Box", go, {0, 0}, {690, 1120})->gameObject();
  W::Label("Title", box, {0, 490}, {600, 80}, engine::Tr("props.title"), 56, W::kOrange);
  W::Label("Hint", box, {0, 430}, {600, 40}, engine::Tr("props.text"), 26);
  panel->closeBtn = W::CloseCross("closeBtn", box, {305, 515});
  for (int i = 0; i < kTiles; ++i) {
    engine::Button* buy = nullptr;
    const Vec2 pos{i % 2 == 0 ? -160.0f : 160.0f, 240.0f - static_cast<float>(i / 2) * 320.0f};
    panel->itemList.push_back(BuildTile(box, i, pos, &buy));
    panel->buyBtn.push_back(buy);
  }
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
