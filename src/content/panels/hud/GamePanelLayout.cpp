#include "content/panels/PanelObject.h"
#include "content/panels/hud/CoverWhileShown.h"
#include "content/panels/hud/HudPanels.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/GamePanel.h"
#include "game/panels/ReopenPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

// The grade badge, the experience line and its bar, the dividend button, and the cash button with the
// balance beside it, all inside the top bar: the field and the side columns start right under it.
void BuildTopBar(GameObject* panelGo, game::GamePanel* panel) {
  GameObject* up = &UI::CreateImage("upPanel", panelGo, {0, 570}, {700, 120}, Color::White(),
                                    W::Rounded(700, 120, 40, Color::FromBytes(255, 255, 255, 215), W::kOrange, 4))
                        ->gameObject();
  GameObject* badge = &UI::CreateImage("gradeBadge", up, {-285, 0}, {110, 110}, Color::White(),
                                       W::Rounded(110, 110, 55, W::kOrange, Color::White(), 5))
                           ->gameObject();
  W::Label("Caption", badge, {0, 28}, {100, 30}, engine::Tr("hud.grade"), 22, Color::White());
  panel->leftLevel = W::Label("leftLevel", badge, {0, -10}, {100, 60}, "1", 46, Color::White());
  // Room for the longest line the grade table makes ("升级 149/150") with some to spare.
  panel->experienceText = W::Label("experienceText", up, {-125, 24}, {196, 40}, engine::Tr("hud.upgrade_start"), 28);
  UI::CreateImage("barBg", up, {-125, -22}, {190, 28}, Color::White(), W::Rounded(190, 28, 14, Color::FromBytes(230, 200, 160)));
  panel->progressBar = UI::CreateImage("progressBar", up, {-125, -22}, {182, 20}, Color::White(),
                                       W::Rounded(182, 20, 10, W::kGreen));
  panel->progressBar->type = engine::Image::Type::Filled;
  panel->progressBar->fillMethod = engine::Image::FillMethod::Horizontal;
  panel->progressBar->fillOrigin = engine::Image::Left;
  panel->progressBar->fillAmount = 0;
  // The dividend button's caption is the day's pool ("426.90元"): wider than the round buttons.
  engine::Button* fh = W::IconButton("fhBtn", up, {28, 0}, engine::Tr("money.zero"), Icon::RedPacket);
  W::Resize(fh, {108, 96});
  // The cash button wobbles, so it keeps clear of its neighbours by more than its swing.
  W::IconButton("cashBtn", up, {147, 0}, engine::Tr("cash_out"), Icon::Coin);
  engine::Image* cashBg = UI::CreateImage("cashBg", up, {279, 0}, {130, 56}, Color::White(),
                                          W::Rounded(130, 56, 28, Color::FromBytes(255, 236, 206), W::kOrange, 3));
  cashBg->raycastTarget = false;
  W::Label("cashText", up, {279, 0}, {122, 44}, engine::Tr("money.zero"), 26, W::kRed);
}

// A prop button: ball and box pictures, the stock or a video badge, and the hint bubble above it.
engine::Button* BuildProp(GameObject* panelGo, const char* name, Vec2 pos, Icon icon, const char* hint, engine::Image** ball,
                          engine::Image** cube, engine::Text** count, engine::Image** ad) {
  engine::Image* img = UI::CreateImage(name, panelGo, pos, {140, 140}, Color::White(),
                                       W::Rounded(140, 140, 70, Color::FromBytes(255, 255, 255, 235), W::kOrange, 6));
  engine::Button* b = UI::AddButton(&img->gameObject());
  GameObject* go = &img->gameObject();
  *ball = W::Picture(icon == Icon::SmokeBall ? "ballLeftProp" : "ballRightProp", go, {0, 0}, 104, icon);
  engine::Image* box = UI::CreateImage(icon == Icon::SmokeBall ? "cubeLeftProp" : "cubeRightProp", go, {0, 0}, {96, 96},
                                       Color::White(), W::Rounded(96, 96, 18, icon == Icon::SmokeBall ? Color::FromBytes(180, 90, 255) : Color::FromBytes(70, 72, 84)));
  box->raycastTarget = false;
  W::Picture("Icon", &box->gameObject(), {0, 0}, 70, icon);
  box->gameObject().SetActive(false);
  *cube = box;
  GameObject* countBg = &UI::CreateImage("countBg", go, {48, -48}, {54, 54}, Color::White(), W::Rounded(54, 54, 27, W::kRed))->gameObject();
  countBg->GetComponent<engine::Image>()->raycastTarget = false;
  *count = W::Label(icon == Icon::SmokeBall ? "leftPropText" : "rightPropText", countBg, {0, 0}, {54, 54}, "0", 30, Color::White());
  *ad = W::Picture(icon == Icon::SmokeBall ? "leftPropAd" : "rightPropAd", go, {48, -48}, 56, Icon::VideoBadge);

  // The bubble stands in the screen's outer strip above the bottom row, beside the field's wall, so it
  // never covers the pile: left of the field for the left prop, right of it for the right one.
  // The strip is about 100 units wide at a 9:16 window; the bubble keeps inside it, off the wall.
  const Vec2 tipAt{(pos.x < 0 ? -310.0f : 310.0f) - pos.x, -300.0f - pos.y};
  GameObject* tipGo = &UI::CreateImage("Tip", go, tipAt, {96, 230}, Color::White(),
                                       W::Rounded(96, 230, 24, Color::FromBytes(90, 60, 40, 235)))
                           ->gameObject();
  W::Label("Text", tipGo, {0, 48}, {92, 110}, hint, 22, Color::White());
  engine::Button* use = W::MainButton("useBtn", tipGo, {0, -70}, {88, 60}, engine::Tr("use"), W::kGreen);
  // Using the prop also puts the hint away.
  use->onClick.AddListener([tipGo] { tipGo->SetActive(false); });
  tipGo->SetActive(false);
  return b;
}

void BuildReopenDialog(GameObject* panelGo, game::GamePanel* panel) {
  GameObject* dialog = UI::CreateStretched("ReopenPanel", panelGo);
  W::Dim(dialog);
  GameObject* box = &W::Box("Box", dialog, {0, 40}, {560, 420})->gameObject();
  W::Label("Title", box, {0, 120}, {500, 70}, engine::Tr("restart"), 52, W::kRed);
  W::Label("Text", box, {0, 40}, {500, 50}, engine::Tr("hud.restart_question"), 30);
  auto* reopen = dialog->AddComponent<game::ReopenPanel>();
  reopen->gamePanel = panel;
  reopen->cancelBtn =
      W::MainButton("cancelBtn", box, {-125, -110}, {210, 90}, engine::Tr("cancel"), Color::FromBytes(150, 150, 150));
  reopen->sureBtn = W::MainButton("sureBtn", box, {125, -110}, {210, 90}, engine::Tr("ok"), W::kOrange);
  // The task banner is a panel of its own, drawn over the HUD and so over this dialog's dim.
  dialog->AddComponent<CoverWhileShown>()->covered = {"TaskInGame/Parent"};
  dialog->SetActive(false);
  panel->ReopenPanel = &dialog->transform();
}

// First-run hint over the field; it never takes a tap.
void BuildGuide(GameObject* panelGo, game::GamePanel* panel) {
  GameObject* guide = UI::CreateStretched("guide", panelGo);
  engine::Image* bubble = UI::CreateImage("Bubble", guide, {0, 150}, {460, 90}, Color::White(),
                                          W::Rounded(460, 90, 30, Color::FromBytes(0, 0, 0, 150)));
  bubble->raycastTarget = false;
  W::Label("Text", guide, {0, 150}, {440, 80}, engine::Tr("hud.drag_hint"), 34, Color::White())->raycastTarget = false;
  W::Picture("Hand", guide, {0, 40}, 100, Icon::Star)->raycastTarget = false;
  guide->SetActive(false);
  panel->guide = &guide->transform();
}

}  // namespace

game::GamePanel* BuildGamePanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::GamePanel>(uiRoot);
  UI::AddGroup(go, false);
  auto* panel = go->AddComponent<game::GamePanel>();

  BuildTopBar(go, panel);
  BuildGuide(go, panel);

  // Left column: settings and the daily screens.
  panel->setBtn = W::IconButton("setBtn", go, {-300, 430}, engine::Tr("settings.button"), Icon::Star, false);
  panel->signBtn = W::IconButton("signBtn", go, {-300, 320}, engine::Tr("sign_in"), Icon::Gift);
  // The badge is the button's first child.
  engine::Image* badge = UI::CreateImage("redPoint", &panel->signBtn->gameObject(), {38, 38}, {24, 24}, Color::White(),
                                         W::Rounded(24, 24, 12, W::kRed));
  badge->raycastTarget = false;
  badge->gameObject().transform().SetSiblingIndex(0);
  badge->gameObject().SetActive(false);
  W::IconButton("TurntableBtn", go, {-300, 210}, engine::Tr("wheel"), Icon::Star);
  panel->sysnColorBtn = W::IconButton("sysnColorBtn", go, {-300, 100}, engine::Tr("synthesis"), Icon::SmokeBall);

  // Right column: shops and prizes.
  panel->shopBtn = &W::IconButton("shopBtn", go, {300, 430}, engine::Tr("shop"), Icon::Coin)->gameObject();
  panel->propsBtn = &W::IconButton("propsBtn", go, {300, 320}, engine::Tr("props"), Icon::Gift)->gameObject();
  panel->dialBtn = &W::IconButton("dialBtn", go, {300, 210}, engine::Tr("dial"), Icon::Star)->gameObject();
  panel->treasureBtn = &W::IconButton("treasureBtn", go, {300, 100}, engine::Tr("chest"), Icon::Chest)->gameObject();

  // The floating red packet.
  panel->flyHB = UI::AddButton(&W::Picture("flyHB", go, {290, -120}, 110, Icon::RedPacket)->gameObject());
  panel->flyHB->gameObject().GetComponent<engine::Image>()->raycastTarget = true;

  // Bottom bar: home, the two props, restart; the classic undo sits between the props' places.
  panel->homeBtn = &W::IconButton("homeBtn", go, {-290, -560}, engine::Tr("home"), Icon::Star, false)->gameObject();
  panel->leftProp = BuildProp(go, "leftProp", {-110, -545}, Icon::SmokeBall, engine::Tr("hud.joker_tip").c_str(),
                              &panel->ballLeftProp, &panel->cubeLeftProp, &panel->leftPropText, &panel->leftPropAd);
  panel->rightProp =
      BuildProp(go, "rightProp", {110, -545}, Icon::HeavyBall, engine::Tr("hud.heavy_tip").c_str(),
                &panel->ballRightProp, &panel->cubeRightProp, &panel->rightPropText, &panel->rightPropAd);
  engine::Button* restart = W::IconButton("restartBtn", go, {290, -560}, engine::Tr("again"), Icon::Star, false);
  restart->onClick.AddListener([panel] { panel->OpenReopenPanel(); });
  W::IconButton("undoBtn", go, {0, -560}, engine::Tr("undo"), Icon::Star, false)->gameObject().SetActive(false);

  panel->shopBtn->GetComponent<engine::Button>()->onClick.AddListener([panel] { panel->OpenShopPanel(); });
  panel->propsBtn->GetComponent<engine::Button>()->onClick.AddListener([panel] { panel->OpenPropsPanel(); });
  panel->dialBtn->GetComponent<engine::Button>()->onClick.AddListener([panel] { panel->ShowDail(); });
  panel->homeBtn->GetComponent<engine::Button>()->onClick.AddListener([panel] { panel->BaceHome(); });

  // Templates of the flying props.
  panel->colorImg = W::Picture("colorImg", go, {0, 0}, 80, Icon::SmokeBall);
  panel->tanImg = W::Picture("tanImg", go, {0, 0}, 80, Icon::HeavyBall);
  panel->colorImg->gameObject().SetActive(false);
  panel->tanImg->gameObject().SetActive(false);

  GameObject* clicc = UI::CreateStretched("CLICC", go);
  clicc->SetActive(false);
  panel->CLICC = clicc;

  // The classic score, below the board.
  panel->classicScore =
      W::Label("classicScore", go, {0, -280}, {480, 60}, engine::Tr("hud.score_start"), 36, W::kBrown);
  panel->classicScore->gameObject().SetActive(false);

  // The notice of a newly opened mode, under the top bar; it never takes a tap.
  engine::Image* notice = UI::CreateImage("modeNotice", go, {0, 380}, {560, 110}, Color::White(),
                                          W::Rounded(560, 110, 40, Color::FromBytes(60, 40, 30, 235), W::kGold, 5));
  notice->raycastTarget = false;
  W::Label("Text", &notice->gameObject(), {0, 0}, {520, 80}, "", 40, Color::White());
  notice->transform().SetLocalScale({0, 0, 0});
  panel->modeNotice = &notice->transform();

  BuildReopenDialog(go, panel);
  engine::World::Get().EndBatch();
  return panel;
}

void BuildHudPanels(GameObject* uiRoot, game::UIManager* ui) {
  BuildGamePanel(uiRoot, ui);
  BuildOverPanel(uiRoot, ui);
  BuildUpgradePanel(uiRoot, ui);
  BuildAwardPanel(uiRoot, ui);
}

}  // namespace content
