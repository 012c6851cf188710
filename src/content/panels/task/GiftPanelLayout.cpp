#include <string>

#include "content/art/IconArt.h"
#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/task/TaskPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/task/GiftItem.h"
#include "game/panels/task/GiftPanel.h"
#include "game/panels/task/OpenItem.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

namespace {

// The prize pictures the box asks for by name; a bounce mode with its own art registers them first.
void RegisterPrizePicture(const std::string& path, Icon icon) {
  // A sprite already under this path wins, so art registered earlier is kept and a second call
  // changes nothing.
  if (engine::Resources::Load<engine::Sprite>(path)) return;
  engine::Resources::Register<engine::Sprite>(path, IconArt::Make(icon, 128));
}

game::GiftItem* BuildChest(GameObject* grid, int index, engine::Vec2 pos) {
  engine::Image* cell = UI::CreateImage("chest" + std::to_string(index), grid, pos, {180, 180}, Color::White(),
                                        W::Rounded(180, 180, 30, Color::FromBytes(255, 236, 200), W::kOrange, 4));
  UI::AddButton(&cell->gameObject())->transition = engine::Selectable::Transition::None;
  GameObject* go = &cell->gameObject();
  auto* item = go->AddComponent<game::GiftItem>();
  engine::Image* glow = UI::CreateImage("effect", go, {0, 0}, {170, 170}, Color::White(),
                                        W::Rounded(170, 170, 85, Color::FromBytes(255, 230, 110, 200)));
  glow->raycastTarget = false;
  item->effect = &glow->gameObject();
  GameObject* chest = UI::CreateRect("chestBody", go, {0, 0}, {150, 150});
  item->chest = &chest->transform();
  item->box = &W::Picture("box", chest, {0, 0}, 140, Icon::Chest)->gameObject();
  GameObject* coinBox = UI::CreateRect("coinBox", go, {0, 0}, {170, 170});
  item->coinBox = coinBox;
  item->coin = &W::Picture("coin", coinBox, {0, 20}, 90, Icon::Coin)->gameObject();
  item->cointext = W::Label("cointext", coinBox, {0, -55}, {170, 44}, "+50", 36, W::kOrange);
  GameObject* special = UI::CreateRect("special", coinBox, {0, 0}, {170, 170});
  item->special = special;
  item->specialImage = W::Picture("specialImage", special, {0, 10}, 120, Icon::Gift);
  W::Label("Caption", special, {0, -65}, {170, 36}, engine::Tr("gift.special"), 26, W::kRed);
  for (GameObject* part : {item->effect, coinBox}) part->SetActive(false);
  return item;
}

}  // namespace

game::GiftPanel* BuildGiftPanel(GameObject* uiRoot, game::UIManager* ui) {
  RegisterPrizePicture("Textures/Bounce/游戏中/Boom", Icon::Bomb);
  RegisterPrizePicture("Textures/Bounce/游戏中/RainbowBall", Icon::SmokeBall);

  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::GiftPanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::GiftPanel>();
  W::Dim(go, 0.75f);

  GameObject* box = &W::Box("Box", go, {0, 0}, {680, 1000})->gameObject();
  panel->animations.push_back(&box->transform());
  W::Label("Title", box, {0, 430}, {600, 80}, engine::Tr("gift.lucky_chests"), 60, W::kRed);
  W::Label("Sub", box, {0, 370}, {600, 40}, engine::Tr("gift.one_key_one_chest"), 28);
  engine::Button* close = W::CloseCross("closeBtn", box, {300, 460});
  close->onClick.AddListener([panel] { panel->HideView(); });

  GameObject* grid = UI::CreateRect("chests", box, {0, 40}, {620, 620});
  for (int i = 0; i < 9; ++i) {
    const engine::Vec2 pos{-205.0f + 205.0f * static_cast<float>(i % 3), 205.0f - 205.0f * static_cast<float>(i / 3)};
    panel->chestItem.push_back(BuildChest(grid, i, pos));
  }

  // The key bar: three keys, each greyed once used.
  GameObject* bar = UI::CreateRect("openItem", box, {0, -330}, {600, 110});
  auto* keys = bar->AddComponent<game::gift::OpenItem>();
  engine::GameObject** slots[3][2] = {{&keys->key1, &keys->noKey1}, {&keys->key2, &keys->noKey2}, {&keys->key3, &keys->noKey3}};
  for (int k = 0; k < 3; ++k) {
    const engine::Vec2 at{-120.0f + 120.0f * static_cast<float>(k), 0};
    engine::Image* used = UI::CreateImage("noKey" + std::to_string(k + 1), bar, at, {96, 96}, Color::White(),
                                          W::Rounded(96, 96, 48, Color::FromBytes(210, 200, 190)));
    used->raycastTarget = false;
    W::Picture("Icon", &used->gameObject(), {0, 0}, 70, Icon::Key)->color = Color(0.45f, 0.45f, 0.45f, 0.6f);
    engine::Image* key = UI::CreateImage("key" + std::to_string(k + 1), bar, at, {96, 96}, Color::White(),
                                         W::Rounded(96, 96, 48, W::kGold, W::kOrange, 4));
    key->raycastTarget = false;
    W::Picture("Icon", &key->gameObject(), {0, 0}, 70, Icon::Key);
    *slots[k][0] = &key->gameObject();
    *slots[k][1] = &used->gameObject();
  }
  panel->openItem = keys;

  // Out of keys: three more for a video, or leave.
  GameObject* offer = UI::CreateRect("getKeyItem", box, {0, -330}, {640, 140});
  W::Label("Text", offer, {0, 45}, {600, 40}, engine::Tr("out_of_keys"), 30);
  panel->getKeyButton =
      &W::MainButton("getKeyButton", offer, {0, -20}, {380, 90}, engine::Tr("gift.three_more_keys"), W::kGreen, true)
           ->gameObject();
  panel->getKeyItem = offer;
  engine::Button* no = W::MainButton("noButton", box, {0, -445}, {240, 70}, engine::Tr("gift.no_thanks"),
                                     Color::FromBytes(150, 150, 150));
  no->onClick.AddListener([panel] { panel->HideView(); });
  panel->noButtonAni = &no->gameObject();
  offer->SetActive(false);
  no->gameObject().SetActive(false);
  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
