#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/redpacket/RedPacketPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBRainBtn.h"
#include "game/panels/HBRedPanel.h"
#include "game/panels/RainHB.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/UIRight.h"
#include "game/shell/motion/UIShock.h"
#include "game/shell/motion/UIZoom.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using W = HudWidgets;

namespace {

// A deep night-blue sky: the red packets stand out on it.
constexpr Color kRainSky = Color::FromBytes(28, 26, 70, 225);

// The falling packet the rain copies: a tappable red packet with a burst to show when caught.
void BuildTemplate(GameObject* hbs) {
  // The button sits on the picture's own object, so the picture has to accept raycasts for a tap
  // to reach it.
  engine::Image* img = W::Picture("hb", hbs, {0, 0}, 130, Icon::RedPacket);
  img->raycastTarget = true;
  UI::AddButton(&img->gameObject());
  img->gameObject().AddComponent<game::RainHB>();
  engine::Image* burst = W::Picture("burst", &img->gameObject(), {0, 0}, 150, Icon::Star);
  // Burst and packet are switched off separately: activating a copy of the packet shows the packet
  // alone, and its burst stays hidden until something activates that too.
  burst->gameObject().SetActive(false);
  img->gameObject().SetActive(false);
}

}  // namespace

game::HBRedPanel* BuildHBRedPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::HBRedPanel>(uiRoot);
  UI::AddGroup(go, false);
  UI::AddImage(go, kRainSky);
  auto* panel = go->AddComponent<game::HBRedPanel>();

  // Intro: what to do, then 3, 2, 1, 开始!
  GameObject* show = UI::CreateStretched("show", go);
  W::Label("Title", show, {0, 420}, {660, 120}, engine::Tr("rain.title"), 100, W::kGold);
  W::Label("Text", show, {0, 300}, {660, 60}, engine::Tr("rain.text"), 36, Color::White());
  W::Picture("Icon", show, {0, 120}, 200, Icon::RedPacket);
  const char* counts[] = {engine::Tr("rain.start").c_str(), "1", "2", "3"};
  for (int i = 0; i < 4; ++i) {
    engine::Text* t = W::Label("num" + std::to_string(i), show, {0, -140}, {600, 220}, counts[i], 180, W::kGold);
    t->gameObject().SetActive(false);
    panel->numimg.push_back(&t->gameObject());
  }
  panel->backBtn = W::CloseCross("backBtn", show, {300, 590});
  panel->doubleBtn = W::MainButton("doubleBtn", show, {0, -450}, {300, 90}, engine::Tr("double"), W::kOrange, true);
  panel->show = show;

  // The rain: packets (child 0), title (1), countdown (2), catch count (3).
  GameObject* page = UI::CreateStretched("gamePage", go);
  GameObject* hbs = UI::CreateRect("hbs", page, {0, 0}, {720, 1280});
  BuildTemplate(hbs);
  panel->hbs = &hbs->transform();
  W::Label("Title", page, {0, 560}, {600, 80}, engine::Tr("rain.title"), 60, W::kGold);
  W::Label("time", page, {-170, 470}, {320, 60}, engine::Tr("rain.countdown_8"), 40, Color::White());
  W::Label("count", page, {170, 470}, {340, 60}, engine::Tr("rain.caught_zero"), 34, Color::White());
  page->SetActive(false);
  panel->gamePage = page;

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

void AttachRainButton(game::UIManager* ui) {
  game::GamePanel* hud = ui ? game::UIManager::Get<game::GamePanel>() : nullptr;
  if (!hud) return;
  GameObject* hudGo = &hud->gameObject();
  engine::World::Get().BeginBatch();
  GameObject* go = nullptr;
  if (engine::Transform* t = hudGo->transform().Find("HBRainBtn")) {
    go = &t->gameObject();
  } else {
    go = &W::IconButton("HBRainBtn", hudGo, {-300, -10}, engine::Tr("rain.title"), Icon::RedPacket)->gameObject();
    // The HUD's restart question stays over everything of the HUD, this late button included.
    if (engine::Transform* dialog = hudGo->transform().Find("ReopenPanel")) dialog->SetAsLastSibling();
    // The cover over the button while it cools down, with the time left.
    engine::Image* bg = UI::CreateImage("BG", go, {0, 0}, {96, 96}, Color::White(),
                                        W::Rounded(96, 96, 30, Color::FromBytes(0, 0, 0, 150)));
    bg->raycastTarget = false;
    W::Label("time", &bg->gameObject(), {0, 0}, {96, 40}, "00:02:30", 20, Color::White());
    bg->gameObject().SetActive(false);
    engine::Image* dot = UI::CreateImage("redPoint", go, {38, 38}, {24, 24}, Color::White(), W::Rounded(24, 24, 12, W::kRed));
    dot->raycastTarget = false;
  }
  auto* rain = go->GetComponent<game::HBRainBtn>();
  if (!rain) rain = go->AddComponent<game::HBRainBtn>();
  if (engine::Transform* time = go->transform().Find("BG/time")) rain->timeText = time->gameObject().GetComponent<engine::Text>();
  if (!go->GetComponent<game::UIZoom>()) go->AddComponent<game::UIZoom>();
  if (auto* b = go->GetComponent<engine::Button>()) b->onClick.AddListener([rain] { rain->Btn(); });

  // The floating packet wiggles for attention; the first-run guide's hand slides and then hides it.
  if (hud->flyHB && !hud->flyHB->gameObject().GetComponent<game::UIShock>()) hud->flyHB->gameObject().AddComponent<game::UIShock>();
  if (hud->guide) {
    if (engine::Transform* hand = hud->guide->Find("Hand")) {
      if (!hand->gameObject().GetComponent<game::UIRight>()) hand->gameObject().AddComponent<game::UIRight>();
    }
  }
  engine::World::Get().EndBatch();
}

}  // namespace content
