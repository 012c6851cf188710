#include <functional>

#include "content/art/PanelArt.h"
#include "content/panels/PanelObject.h"
#include "content/panels/home/HomePanels.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

// The gradient is made only when nothing is registered under kPath yet. It is then loaded back
// through the same path, so the first call and later ones get their sprite from Resources in the
// same way.
engine::Sprite* Backdrop() {
  constexpr const char* kPath = "UI/home/backdrop";
  if (engine::Sprite* s = engine::Resources::Load<engine::Sprite>(kPath)) return s;
  engine::Resources::Register<engine::Sprite>(
      kPath, PanelArt::Gradient(360, 640, Color::FromBytes(255, 214, 140), Color::FromBytes(255, 150, 96)));
  return engine::Resources::Load<engine::Sprite>(kPath);
}

// One row of the mode table. The name serves twice, as the button's object name and as the key
// that picks its click handler.
struct ModeButton {
  const char* name;
  const char* caption;
  Vec2 pos;
  Color fill;
};

}  // namespace

game::HomePanel* BuildHomePanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::HomePanel>(uiRoot);
  UI::AddGroup(go, false);
  UI::AddImage(go, Color::White(), Backdrop());
  auto* panel = go->AddComponent<game::HomePanel>();

  // Between the two columns of round buttons (the Chinese title is centred as before).
  W::Label("title", go, {0, 470}, {480, 120}, engine::Tr("home.title"), 92, Color::White());
  W::Label("subtitle", go, {0, 385}, {660, 50}, engine::Tr("home.choose"), 34, W::kBrown);

  const ModeButton modes[] = {
      {"qiuBtn", engine::Tr("mode.ball").c_str(), {-165, 200}, W::kOrange},
      {"cubeBtn", engine::Tr("mode.cube").c_str(), {165, 200}, Color::FromBytes(80, 160, 240)},
      {"cubeSZBtn", engine::Tr("mode.number_cubes").c_str(), {-165, 40}, Color::FromBytes(150, 100, 220)},
      {"classicBtn", engine::Tr("mode.classic").c_str(), {165, 40}, W::kGreen},
      {"bounceBtn", engine::Tr("mode.bounce").c_str(), {-165, -120}, Color::FromBytes(240, 90, 120)},
      {"dieCubeBtn", engine::Tr("mode.stacking").c_str(), {165, -120}, Color::FromBytes(60, 180, 180)},
  };
  for (const ModeButton& m : modes) {
    engine::Button* b = W::MainButton(m.name, go, m.pos, {300, 130}, m.caption, m.fill);
    const std::string name = m.name;
    W::Picture("lock", &b->gameObject(), {138, 52}, 52, Icon::Padlock)->gameObject().SetActive(false);
    if (name == "qiuBtn") b->onClick.AddListener([panel] { panel->SetMode(1); });
    if (name == "cubeBtn") b->onClick.AddListener([panel] { panel->SetMode(2); });
    if (name == "cubeSZBtn") b->onClick.AddListener([panel] { panel->SetMode(6); });
    if (name == "classicBtn") b->onClick.AddListener([panel] { panel->SetMode(4); });
    if (name == "bounceBtn") b->onClick.AddListener([panel] { panel->SetMode(5); });
    if (name == "dieCubeBtn") b->onClick.AddListener([panel] { panel->DeiFangKuaiBtn(3); });
  }

  // Corner entries; each shows only while its screen is in the scene.
  engine::Button* set = W::IconButton("setBtn", go, {-300, 570}, engine::Tr("settings.button"), Icon::Star, false);
  set->onClick.AddListener([panel] { panel->OpenSet(); });
  panel->setBtn = &set->gameObject();
  panel->signIn = W::IconButton("signIn", go, {300, 570}, engine::Tr("sign_in"), Icon::Gift);
  engine::Image* badge = UI::CreateImage("redPoint", &panel->signIn->gameObject(), {38, 38}, {24, 24}, Color::White(),
                                         W::Rounded(24, 24, 12, W::kRed));
  badge->raycastTarget = false;
  badge->gameObject().transform().SetSiblingIndex(0);
  badge->gameObject().SetActive(false);
  engine::Button* calendar = W::IconButton("calendarBtn", go, {300, 460}, engine::Tr("calendar"), Icon::Tick);
  calendar->onClick.AddListener([panel] { panel->OpenCalendar(); });
  panel->calendarBtn = &calendar->gameObject();
  engine::Button* wallet = W::IconButton("walletBtn", go, {-300, 460}, engine::Tr("wallet"), Icon::RedPacket);
  wallet->onClick.AddListener([panel] { panel->OpenWallet(); });
  panel->walletBtn = &wallet->gameObject();
  W::IconButton("CashBtn", go, {0, -300}, engine::Tr("cash_out"), Icon::Coin);
  W::Label("cashText", go, {0, -370}, {200, 36}, engine::Tr("money.zero"), 28);

  // The unlock bubble, hidden at scale zero until a locked mode is pressed.
  // Wide enough for the longest hint on one line, so it never breaks inside a mode's name.
  engine::Image* tip = UI::CreateImage("modeTip", go, {0, -480}, {690, 170}, Color::White(),
                                       W::Rounded(690, 170, 40, Color::FromBytes(60, 40, 30, 235), W::kGold, 5));
  tip->raycastTarget = false;
  engine::Text* tipText = W::Label("Text", &tip->gameObject(), {0, 0}, {664, 150}, "", 30, Color::White());
  tipText->richText = true;
  tip->transform().SetLocalScale({0, 0, 0});
  panel->modeTip = &tip->transform();

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

void BuildHomePanels(GameObject* uiRoot, game::UIManager* ui) {
  BuildHomePanel(uiRoot, ui);
  BuildPropsPanel(uiRoot, ui);
  BuildSetPanel(uiRoot, ui);
  BuildBackHomePanel(uiRoot, ui);
  BuildExitPanel(uiRoot, ui);
}

}  // namespace content
