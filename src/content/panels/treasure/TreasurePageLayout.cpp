#include <string>

#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/treasure/TreasureArt.h"
#include "content/panels/treasure/TreasurePanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "game/panels/treasure/TreasurePage.h"
#include "game/panels/treasure/strategyPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

constexpr Color kGrey = Color::FromBytes(150, 150, 150);

// A key of the key display: a grey key, lit gold while on. It never takes a tap.
engine::Toggle* BuildKey(GameObject* parent, const std::string& name, Vec2 pos) {
  // Two copies of the key lie on each other: the grey one is always there, and the toggle shows or
  // hides just the gold one.
  engine::Image* bg = W::Picture(name, parent, pos, 72, Icon::Key);
  bg->color = Color(0.35f, 0.35f, 0.35f, 0.55f);
  engine::Image* lit = W::Picture("Checkmark", &bg->gameObject(), {0, 0}, 72, Icon::Key);
  engine::Toggle* t = UI::AddToggle(&bg->gameObject(), true);
  t->graphic = lit;
  return t;
}

// A chest: its button picture is the closed chest; "BoxImg" is the opened look with the prize.
GameObject* BuildChest(GameObject* chests, int i, game::TreasurePage* page) {
  engine::Image* img = W::Picture("chest" + std::to_string(i), chests, {0, 0}, 180, Icon::Chest);
  // The chest picture is also the area of its button, so it has to take taps.
  img->raycastTarget = true;
  UI::AddButton(&img->gameObject());
  GameObject* chest = &img->gameObject();
  // The centres of three equal columns: chests 0, 1 and 2 get 1/6, 1/2 and 5/6 of the stage width.
  const float x = (1.0f + 2.0f * static_cast<float>(i)) / 6.0f;
  UI::SetAnchors(chest, {x, 0.35f}, {x, 0.35f});
  // Zeroed after the anchors move, so the chest sits exactly on its anchor point.
  chest->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 0});

  // At 200 against the chest's 180 it reaches 10 past it on each side, and so hides the closed
  // chest behind it.
  engine::Image* face = UI::CreateImage("BoxImg", chest, {0, 0}, {200, 200}, Color::White(), TreasureArt::OpenFace());
  face->raycastTarget = false;
  GameObject* faceGo = &face->gameObject();
  engine::Image* closed = W::Picture("close", faceGo, {0, 0}, 180, Icon::Chest);
  engine::Image* hb = W::Picture("hb", &closed->gameObject(), {0, 0}, 70, Icon::RedPacket);
  // Reads page->prop, so the page has to fill it before the chests are built; with an empty list
  // the default picture stays.
  if (!page->prop.empty()) hb->sprite = page->prop[0];
  W::Picture("close2", faceGo, {0, 0}, 180, Icon::Chest);
  engine::Image* prize = W::Picture("prize", faceGo, {0, 12}, 110, Icon::RedPacket);
  prize->preserveAspect = true;
  engine::Text* label = W::Label("num", faceGo, {0, -112}, {200, 44}, "", 32, W::kRed);
  label->fontSize = 32;
  // The opened look starts off, which leaves the closed chest to be seen and tapped.
  faceGo->SetActive(false);

  // Shown while opening this chest needs a video.
  engine::Image* video = W::Picture("video", chest, {62, 62}, 52, Icon::VideoBadge);
  video->gameObject().SetActive(false);
  return chest;
}

}  // namespace

game::TreasurePage* BuildTreasurePage(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::TreasurePage>(uiRoot);
  UI::AddGroup(go, false);
  auto* page = go->AddComponent<game::TreasurePage>();
  page->prop = {W::IconSprite(Icon::RedPacket), W::IconSprite(Icon::SmokeBall), W::IconSprite(Icon::HeavyBall)};
  for (int c = 0; c < TreasureArt::kColours; ++c) page->colorBall.push_back(TreasureArt::ColourBall(c));

  W::Dim(go);
  GameObject* box = &W::Box("Box", go, {0, 10}, {660, 980})->gameObject();
  W::Label("Title", box, {0, 420}, {440, 80}, engine::Tr("treasure.open_chests"), 60, W::kRed);
  W::Label("Tip", box, {0, 345}, {600, 44}, engine::Tr("treasure.subtitle"), 28);

  GameObject* keys = UI::CreateRect("keys", box, {0, 270}, {300, 80});
  for (int i = 0; i < 3; ++i) page->open.push_back(BuildKey(keys, "key" + std::to_string(i), {-95.0f + 95.0f * i, 0}));

  // Children 0-2 are the stage; 3-5 the chests.
  GameObject* chests = UI::CreateRect("chests", box, {0, 10}, {620, 420});
  engine::Image* light = UI::CreateImage("light", chests, {0, 20}, {600, 400}, Color::White(), TreasureArt::Rays());
  light->raycastTarget = false;
  light->color = Color(1, 1, 1, 0.45f);
  engine::Image* ground = UI::CreateImage("ground", chests, {0, -150}, {600, 70}, Color::White(),
                                          W::Rounded(600, 70, 35, Color::FromBytes(245, 210, 150)));
  ground->raycastTarget = false;
  W::Label("hint", chests, {0, 170}, {600, 40}, engine::Tr("treasure.tap_chest"), 28, W::kBrown);
  for (int i = 0; i < 3; ++i) BuildChest(chests, i, page);
  page->chests = &chests->transform();

  // The open button: child 0 the "free" tag, child 1 the video mark.
  page->openBtn = W::MainButton("openBtn", box, {0, -260}, {360, 100}, engine::Tr("treasure.open_chest"), W::kOrange);
  GameObject* openGo = &page->openBtn->gameObject();
  engine::Image* tag =
      UI::CreateImage("free", openGo, {160, 42}, {90, 44}, Color::White(), W::Rounded(90, 44, 22, W::kRed));
  tag->raycastTarget = false;
  W::Label("Text", &tag->gameObject(), {0, 0}, {90, 40}, engine::Tr("free"), 26, Color::White());
  engine::Image* mark = W::Picture("video", openGo, {-140, 4}, 56, Icon::VideoBadge);
  mark->gameObject().SetActive(false);

  page->getKeyButton =
      W::MainButton("getKeyButton", box, {0, -385}, {320, 96}, engine::Tr("treasure.get_key"), W::kGreen, true);
  page->getKeyButton->gameObject().SetActive(false);
  page->doubleBtn =
      W::MainButton("doubleBtn", box, {0, -260}, {340, 104}, engine::Tr("treasure.double"), W::kOrange, true);
  page->doubleBtn->gameObject().SetActive(false);
  page->exitBtn = W::CloseCross("exitBtn", box, {290, 450});

  // The rules, on a page of their own.
  engine::Button* rules = W::MainButton("ruleBtn", box, {-250, 450}, {120, 56}, engine::Tr("rules"), W::kGreen);
  rules->onClick.AddListener([] {
    if (engine::GameObject* s = engine::GameObject::FindPath(game::PanelName<game::strategyPanel>())) {
      if (auto* p = s->GetComponent<game::BasePanel>()) p->Show();
    }
  });

  // Nothing is tapped while the chests hop into place.
  engine::Image* mask = UI::AddImage(UI::CreateStretched("mask", go), Color(0, 0, 0, 0));
  page->mask = &mask->gameObject();
  page->mask->SetActive(false);

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return page;
}

}  // namespace content
