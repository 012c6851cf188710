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
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/panels/treasure/RankPanel.h"
#include "game/shell/UIManager.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::UI;
using engine::Vec2;
using W = HudWidgets;

namespace {

// Equal to TreasureArt::kAvatars, one row for each avatar. The two are set separately, so change
// them together.
constexpr int kRows = 21;
// The step from one row to the next; the picture of a row is 8 lower, which leaves the gap between
// rows.
constexpr float kRowHeight = 76;
constexpr Color kDeepRed = Color::FromBytes(178, 34, 34);
constexpr Color kRowPale = Color::FromBytes(255, 236, 200);

// One figure: its caption over its value.
engine::Text* Figure(GameObject* parent, const std::string& name, Vec2 pos, const char* caption) {
  // The value gets the plain name and the caption gets the name with "Caption" added. At (-220,
  // 60) the caption lands at y 86 and the value at y 44.
  W::Label(name + "Caption", parent, {pos.x, pos.y + 26}, {200, 36}, caption, 24, W::kBrown);
  return W::Label(name, parent, {pos.x, pos.y - 16}, {200, 48}, "0", 34, W::kRed);
}

// Row: child 0 avatar, 1 player number, 2 shares; then the place and a ball beside the shares.
void BuildRow(GameObject* content, int i, float contentHeight) {
  // Measured from the middle of the content, downwards from its top. With a height of 1604, row 0
  // is at 802 - 38 = 764 and row 20 at 764 - 1520 = -756.
  const float y = contentHeight / 2 - kRowHeight / 2 - kRowHeight * static_cast<float>(i);
  engine::Image* row = UI::CreateImage("row" + std::to_string(i), content, {0, y}, {640, kRowHeight - 8},
                                       Color::White(), W::Rounded(640, 68, 20, i % 2 == 0 ? W::kCream : kRowPale));
  row->raycastTarget = false;
  GameObject* r = &row->gameObject();
  // Avatar, ID and num have to stay the first three children in this order; new parts go after
  // them, or the child numbers shift.
  engine::Image* avatar = UI::CreateImage("avatar", r, {-200, 0}, {58, 58}, Color::White(), TreasureArt::Avatar(0));
  avatar->raycastTarget = false;
  W::Label("ID", r, {-20, 0}, {240, 50}, "0000000", 30, W::kBrown);
  W::Label("num", r, {215, 0}, {120, 50}, "0", 32, W::kRed);
  W::Label("rank", r, {-275, 0}, {70, 50}, std::to_string(i + 1), 30, W::kOrange);
  engine::Image* ball = UI::CreateImage("ball", r, {285, 0}, {40, 40}, Color::White(), TreasureArt::ColourBall(1));
  ball->raycastTarget = false;
}

// The drawer with the rules of the dividend, off to the right until a strategy button slides it in.
void BuildRaiders(GameObject* go, game::RankPanel* panel) {
  GameObject* raiders = UI::CreateRect("raiders", go, {720, 0}, {720, 1280});
  UI::AddImage(raiders, Color::FromBytes(255, 246, 228));
  W::Label("Title", raiders, {0, 560}, {600, 80}, engine::Tr("rank.guide_title"), 56, kDeepRed);
  const char* lines[] = {
      engine::Tr("rank.rule1").c_str(), engine::Tr("rank.rule2").c_str(), engine::Tr("rank.rule3").c_str(),
      engine::Tr("rank.rule4").c_str(), engine::Tr("rank.rule5").c_str(), engine::Tr("rank.rule6").c_str(),
  };
  float y = 420;
  for (const char* line : lines) {
    engine::Text* t = W::Label("line", raiders, {0, y}, {600, 70}, line, 36, W::kBrown);
    t->alignment = engine::TextAnchor::MiddleLeft;
    y -= 110;
  }
  panel->closeRaidersBtn =
      W::MainButton("closeRaidersBtn", raiders, {0, -480}, {300, 96}, engine::Tr("got_it"), W::kOrange);
  panel->raiders = raiders->GetComponent<engine::RectTransform>();
}

}  // namespace

game::RankPanel* BuildRankPanel(GameObject* uiRoot, game::UIManager* ui) {
  engine::World::Get().BeginBatch();
  GameObject* go = PanelObject::Create<game::RankPanel>(uiRoot);
  UI::AddGroup(go, false);
  UI::AddImage(go, Color::FromBytes(214, 60, 48));
  auto* panel = go->AddComponent<game::RankPanel>();
  for (int i = 0; i < TreasureArt::kAvatars; ++i) panel->playerIcon.push_back(TreasureArt::Avatar(i));

  W::Label("Title", go, {0, 570}, {460, 80}, engine::Tr("rank.title"), 58, W::kGold);
  panel->exitBtn = W::CloseCross("exitBtn", go, {310, 575});
  panel->redpoint1 = W::MainButton("redpoint1", go, {-270, 575}, {130, 60}, engine::Tr("rank.guide"), W::kGreen);

  GameObject* figures = &W::Box("Figures", go, {0, 380}, {680, 250})->gameObject();
  panel->yestadayMoney = Figure(figures, "yestadayMoney", {-220, 60}, engine::Tr("rank.yesterday").c_str());
  panel->todayMoney = Figure(figures, "todayMoney", {0, 60}, engine::Tr("rank.today").c_str());
  panel->historyMoney = Figure(figures, "historyMoney", {220, 60}, engine::Tr("rank.total").c_str());
  panel->AllcaiShenNum = Figure(figures, "AllcaiShenNum", {-220, -55}, engine::Tr("rank.all_gods").c_str());
  panel->todayCaishenNum = Figure(figures, "todayCaishenNum", {0, -55}, engine::Tr("rank.today_made").c_str());
  panel->ownCaishenNum = Figure(figures, "ownCaishenNum", {220, -55}, engine::Tr("rank.my_gods").c_str());

  panel->redpoint2 = W::MainButton("redpoint2", go, {0, 215}, {360, 64}, engine::Tr("rank.how_to_get"), W::kOrange);

  GameObject* head = UI::CreateRect("listHead", go, {0, 150}, {640, 50});
  W::Label("rank", head, {-275, 0}, {80, 40}, engine::Tr("rank.place"), 26, W::kGold);
  W::Label("player", head, {-60, 0}, {200, 40}, engine::Tr("rank.player"), 26, W::kGold);
  W::Label("num", head, {230, 0}, {160, 40}, engine::Tr("rank.gods"), 26, W::kGold);

  // The list scrolls inside its frame: 21 rows, the made-up players and the player.
  engine::Image* view = UI::CreateImage("list", go, {0, -250}, {660, 740}, Color::White(),
                                        W::Rounded(660, 740, 30, Color::FromBytes(150, 20, 20, 120)));
  GameObject* viewGo = &view->gameObject();
  viewGo->AddComponent<engine::RectMask2D>();
  const float contentHeight = kRowHeight * kRows + 8;
  GameObject* content = UI::CreateRect("rankParent", viewGo, {0, 0}, {640, contentHeight});
  UI::SetAnchors(content, {0.5f, 1}, {0.5f, 1});
  UI::SetPivot(content, {0.5f, 1});
  content->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -6});
  for (int i = 0; i < kRows; ++i) BuildRow(content, i, contentHeight);
  auto* scroll = viewGo->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->content = content->GetComponent<engine::RectTransform>();
  panel->rankParent = &content->transform();

  BuildRaiders(go, panel);

  engine::World::Get().EndBatch();
  PanelOrder::Place(go);
  return panel;
}

}  // namespace content
