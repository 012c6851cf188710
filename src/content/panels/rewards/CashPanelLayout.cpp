#include <string>

#include "content/panels/PanelObject.h"
#include "content/panels/home/PanelOrder.h"
#include "content/panels/hud/HudWidgets.h"
#include "content/panels/rewards/RewardPanels.h"
#include "content/panels/rewards/RewardWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "game/panels/rewards/CashPanel.h"
#include "game/shell/UIManager.h"
#include "game/shell/motion/UIMove.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;
using R = RewardWidgets;

namespace {

const Color kCard = Color::FromBytes(255, 248, 232);
const Color kPale = Color::FromBytes(255, 232, 205);

// Winners scrolling across the top.
void BuildTicker(GameObject* go) {
  engine::Image* bar = UI::CreateImage("ticker", go, {0, 490}, {660, 56}, Color::White(),
                                       W::Rounded(660, 56, 28, Color::FromBytes(120, 20, 20, 170)));
  bar->raycastTarget = false;
  bar->gameObject().AddComponent<engine::RectMask2D>();
  GameObject* line = UI::CreateRect("UIMove", &bar->gameObject(), {0, 0}, {600, 56});
  W::Label("user", line, {-120, 0}, {300, 50}, "", 26, W::kGold);
  W::Label("amount", line, {60, 0}, {80, 50}, "", 26, W::kGold);
  W::Label("tail", line, {170, 0}, {140, 50}, engine::Tr("cash.arrived"), 26, Color::White());
  auto* move = line->AddComponent<game::UIMove>();
  move->time = 9;
}

engine::Toggle* BuildAmount(GameObject* box, int i, const char* caption) {
  // Cells are centred at x = -215, 0 and 215; at 200 wide they leave gaps of 15 and span 630 of
  // the box's 660.
  GameObject* cell = UI::CreateRect("amount" + std::to_string(i), box, {-215.0f + 215.0f * static_cast<float>(i), 0}, {200, 110});
  // An invisible image gives the toggle its tap area, since both visible faces below have raycasts
  // turned off.
  UI::AddImage(cell, Color(1, 1, 1, 0));
  engine::Image* no = UI::CreateImage("noChoose", cell, {0, 0}, {200, 110}, Color::White(),
                                      W::Rounded(200, 110, 24, kCard, Color::FromBytes(230, 190, 150), 3));
  no->raycastTarget = false;
  // The chosen face has the same size as the plain one and is created after it, so showing it
  // covers the plain face, which need not be hidden.
  engine::Image* yes = UI::CreateImage("isChoose", cell, {0, 0}, {200, 110}, Color::White(),
                                       W::Rounded(200, 110, 24, Color::FromBytes(255, 236, 200), W::kOrange, 6));
  yes->raycastTarget = false;
  yes->gameObject().SetActive(false);
  W::Label("Text", cell, {0, 0}, {190, 60}, caption, 40, W::kRed);
  return UI::AddToggle(cell, false);
}

// A caption over a bar: "…/nowProgress" and "…/progressBar/fill".
void BuildProgressLine(GameObject* parent, const std::string& name, float y, const char* text) {
  // With a name, the line gets its own node at height y and its contents sit at 0 within it. With
  // an empty name the contents go straight into the parent and carry y themselves. Either way they
  // end up at the same height, but one level apart in the tree.
  GameObject* line = name.empty() ? parent : UI::CreateRect(name, parent, {0, y}, {600, 60});
  const float ly = name.empty() ? y : 0;
  W::Label("nowProgress", line, {-170, ly}, {240, 44}, text, 26);
  R::Bar(line, {120, ly}, {300, 24});
}

engine::Toggle* BuildTask(GameObject* go, const char* name, float y, float height, const char* caption) {
  GameObject* card = UI::CreateRect(name, go, {0, y}, {640, height});
  UI::AddImage(card, Color::White(), W::Rounded(640, static_cast<int>(height), 30, kCard, W::kOrange, 4));
  engine::Image* no = UI::CreateImage("noChoose", card, {0, 0}, {628, height - 12}, Color::White(),
                                      W::Rounded(628, static_cast<int>(height) - 12, 26, kPale));
  no->raycastTarget = false;
  GameObject* is = UI::CreateRect("isChoose", card, {0, 0}, {640, height});
  GameObject* task = UI::CreateRect("Task", is, {0, -20}, {620, height - 60});
  (void)task;
  W::Label("Caption", card, {-40, height / 2 - 36}, {520, 44}, caption, 32, W::kBrown);
  engine::Image* fresh = UI::CreateImage("New", card, {270, height / 2 - 30}, {76, 40}, Color::White(), W::Rounded(76, 40, 20, W::kRed));
  fresh->raycastTarget = false;
  W::Label("Text", &fresh->gameObject(), {0, 0}, {76, 40}, "NEW", 22, Color::White());
  GameObject* done = UI::CreateRect("complete", card, {0, -20}, {600, 60});
  W::Picture("Icon", done, {-60, 0}, 50, Icon::Tick);
  W::Label("Text", done, {40, 0}, {200, 50}, engine::Tr("done"), 34, W::kGreen);
  done->SetActive(false);
  return UI::AddToggle(card, false);
}

}  // namespace

game::CashPanel* BuildCashPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::CashPanel>(uiRoot);
  UI::AddGroup(go, false);
  UI::AddImage(go, Color::FromBytes(226, 62, 50));
  auto* panel = go->AddComponent<game::CashPanel>();

  W::Label("Title", go, {0, 580}, {400, 80}, engine::Tr("cash_out"), 56, W::kGold);
  panel->backBtn =
      W::MainButton("backBtn", go, {-270, 580}, {140, 70}, engine::Tr("back"), Color::FromBytes(150, 150, 150));
  BuildTicker(go);

  // The balance and what is still missing.
  GameObject* card = &W::Box("balance", go, {0, 325}, {640, 250}, kCard)->gameObject();
  W::Label("Caption", card, {0, 82}, {400, 40}, engine::Tr("cash.my_balance"), 30);
  panel->MoneyText = W::Label("MoneyText", card, {0, 20}, {560, 90}, engine::Tr("money.zero"), 76, W::kRed);
  panel->tixian = W::Label("tixian", card, {0, -48}, {560, 40}, "", 28, W::kOrange);
  panel->otherCash = W::Label("otherCash", card, {0, -92}, {560, 34}, engine::Tr("cash.user_id_zero"), 24,
                              Color::FromBytes(150, 120, 100));
  panel->cashRecord = W::MainButton("cashRecord", card, {240, 92}, {130, 52}, engine::Tr("cash.explain"),
                                    Color::FromBytes(150, 150, 150));

  GameObject* box = UI::CreateRect("boxPanent", go, {0, 130}, {660, 120});
  panel->boxPanent = box;
  BuildAmount(box, 0, engine::Tr("cash.amount_100").c_str());
  BuildAmount(box, 1, engine::Tr("cash.amount_150").c_str());
  BuildAmount(box, 2, engine::Tr("cash.amount_200").c_str());

  panel->taskBtn1 = BuildTask(go, "taskBtn1", -30, 170, engine::Tr("cash.rule_grade").c_str());
  BuildProgressLine(&panel->taskBtn1->transform().Find("isChoose/Task")->gameObject(), "", 0,
                    engine::Tr("cash.grade_zero").c_str());
  panel->taskBtn2 = BuildTask(go, "taskBtn2", -245, 220, engine::Tr("cash.rule_daily").c_str());
  GameObject* task2 = &panel->taskBtn2->transform().Find("isChoose/Task")->gameObject();
  BuildProgressLine(task2, "misson1", 30, engine::Tr("cash.ups_zero").c_str());
  BuildProgressLine(task2, "misson2", -30, engine::Tr("cash.days_zero").c_str());
  // The daily task has no badge of its own.
  panel->taskBtn2->transform().Find("New")->gameObject().SetActive(false);

  GameObject* cashParent = UI::CreateRect("cashBtnParent", go, {0, -430}, {440, 120});
  panel->cashBtnParent = cashParent;
  panel->can = W::MainButton("can", cashParent, {0, 0}, {420, 110}, engine::Tr("cash_out_now"), W::kOrange);
  panel->loginBtn = W::MainButton("loginBtn", go, {0, -555}, {300, 84}, engine::Tr("cash.wechat_login"), W::kGreen);

  // The bubble that says why, drawn over everything.
  panel->tip = UI::CreateImage("tip", go, {0, 0}, {600, 110}, Color::White(),
                               W::Rounded(600, 110, 36, Color::FromBytes(40, 30, 25, 235), W::kGold, 3));
  panel->tip->raycastTarget = false;
  W::Label("Text", &panel->tip->gameObject(), {0, 0}, {570, 90}, engine::Tr("cash.finish_task"), 34, Color::White());
  panel->tip->gameObject().SetActive(false);

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
