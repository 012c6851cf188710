#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/resources/Lang.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/SceneObjItem.h"
#include "game/panels/task/TaskInGame.h"
#include "game/panels/GamePanel.h"
#include "game/shell/UIManager.h"
#include "support/GameHarness.h"
#include "support/RecordEdit.h"

namespace {

// An upright rectangle: x0, y0 is the lowest corner and x1, y1 the highest.
struct Box {
  float x0, y0, x1, y1;
};

// The screen box of a UI object (rotations included), in reference units.
Box ScreenBox(const engine::GameObject* go) {
  auto* rt = go->GetComponent<engine::RectTransform>();
  engine::Vec3 c[4];
  rt->GetWorldCorners(c);
  // Starts from a real corner rather than from zero, which would stretch the box of an object
  // lying wholly on one side of the origin.
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const engine::Vec3& p : c) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// Strict comparisons let neighbours touch: spans 0 to 10 and 10 to 20 do not overlap, because 10 <
// 10 is false.
bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Casting to int cuts off fractions, so boxes that overlap by less than a unit can look as if they
// merely touch in the message.
std::string Describe(const Box& b) {
  return "[" + std::to_string(static_cast<int>(b.x0)) + ", " + std::to_string(static_cast<int>(b.x1)) + "] x [" +
         std::to_string(static_cast<int>(b.y0)) + ", " + std::to_string(static_cast<int>(b.y1)) + "]";
}

// The walk begins at b's parent, so an object is not its own ancestor.
bool IsAncestor(const engine::GameObject* a, const engine::GameObject* b) {
  for (const engine::Transform* t = b->transform().parent(); t; t = t->parent()) {
    if (&t->gameObject() == a) return true;
  }
  return false;
}

// Pieces laid over each other on purpose: the task banner's left end lies under its tab.
const std::vector<std::pair<std::string, std::string>> kMeantToOverlap = {
    {"TaskInGame/Parent/tab", "TaskInGame/Parent/taskBG"}};

// The pair matches in either order, so an entry in the table is needed once only.
bool MeantToOverlap(const std::string& a, const std::string& b) {
  for (const auto& [x, y] : kMeantToOverlap) {
    if ((a == x && b == y) || (a == y && b == x)) return true;
  }
  return false;
}

// Every shown object of the list keeps clear of every other one that is not its own part.
void ExpectApart(const testing_support::GameHarness& h, const std::string& screen, const std::vector<std::string>& paths) {
  // A path that finds nothing fails even if the piece would be hidden in this mode, so a renamed
  // object cannot drop out of the check unnoticed.
  std::vector<std::pair<std::string, engine::GameObject*>> shown;
  for (const std::string& p : paths) {
    engine::GameObject* go = h.Find(p);
    ASSERT_NE(go, nullptr) << screen << ": " << p;
    if (h.Shown(p)) shown.emplace_back(p, go);
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 compares each pair once and no object with itself.
    for (size_t k = i + 1; k < shown.size(); ++k) {
      engine::GameObject* a = shown[i].second;
      engine::GameObject* b = shown[k].second;
      // A part lies within its parent by design, so those pairs are passed over; two parts of the
      // same parent are still compared.
      if (IsAncestor(a, b) || IsAncestor(b, a) || MeantToOverlap(shown[i].first, shown[k].first)) continue;
      const Box ba = ScreenBox(a), bb = ScreenBox(b);
      EXPECT_FALSE(Overlap(ba, bb)) << screen << ": " << shown[i].first << " " << Describe(ba) << " overlaps "
                                    << shown[k].first << " " << Describe(bb);
    }
  }
}

// The label, given the longest text it is meant to show, fits across the object it sits on.
struct Fit {
  // The field order matters, as the tables below fill it by position. Label and within may be the
  // same path when a text must fit its own box.
  std::string label, within, text;
};

void ExpectFits(const testing_support::GameHarness& h, const std::string& screen, const std::vector<Fit>& fits) {
  for (const Fit& f : fits) {
    engine::GameObject* label = h.Find(f.label);
    engine::GameObject* within = h.Find(f.within);
    ASSERT_NE(label, nullptr) << screen << ": " << f.label;
    ASSERT_NE(within, nullptr) << screen << ": " << f.within;
    auto* text = label->GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr) << f.label;
    // Measures the text from the table, not what the label shows now. Only the font size is copied
    // from the label; the rest of the style keeps its defaults.
    engine::TextStyle style;
    style.fontSize = text->fontSize;
    const float width = engine::TextRasterizer::Measure(f.text, style).x;
    // With the 8 units taken off below, a box 200 wide takes text up to 192. Height is not
    // checked.
    const Box room = ScreenBox(within);
    // The border and the round ends take a few units on each side.
    EXPECT_LE(width, room.x1 - room.x0 - 8) << screen << ": \"" << f.text << "\" in " << f.label << " is wider than "
                                            << f.within;
  }
}

// Leaves the running mode by way of the confirm box and starts another from the home screen. It
// begins at GamePanel's home button, so that panel must be showing. The waits give each screen
// time to come up before the next click.
void GoHomeAndStart(testing_support::GameHarness& h, const std::string& button) {
  ASSERT_TRUE(h.Click("GamePanel/homeBtn"));
  h.Frames(2);
  ASSERT_TRUE(h.Click("BackHomePanel/Box/sureBtn"));
  h.Seconds(0.5f);
  ASSERT_TRUE(h.Click("HomePanel/" + button));
  h.Seconds(2);
}

// Shared by the ball, cube, cubeSZ and classic modes, so each path must exist in all four, shown
// or not.
const std::vector<std::string> kHud = {
    // The top bar and what it holds.
    "GamePanel/upPanel", "GamePanel/upPanel/gradeBadge", "GamePanel/upPanel/experienceText", "GamePanel/upPanel/barBg",
    "GamePanel/upPanel/fhBtn", "GamePanel/upPanel/cashBtn", "GamePanel/upPanel/cashBg",
    // The two side columns, the floating packet and the bottom row.
    "GamePanel/setBtn", "GamePanel/signBtn", "GamePanel/TurntableBtn", "GamePanel/sysnColorBtn", "GamePanel/HBRainBtn",
    "GamePanel/shopBtn", "GamePanel/propsBtn", "GamePanel/dialBtn", "GamePanel/treasureBtn", "GamePanel/flyHB",
    "GamePanel/homeBtn", "GamePanel/leftProp", "GamePanel/rightProp", "GamePanel/restartBtn", "GamePanel/undoBtn",
    "GamePanel/classicScore",
    // The timed task's banner over the field.
    "TaskInGame/Parent/tab", "TaskInGame/Parent/taskBG"};

// In the language being tested: "升级 149/150", "499.99元" … or their English.
std::vector<Fit> HudFits() {
  using engine::Tr;
  return {
      {"GamePanel/upPanel/experienceText", "GamePanel/upPanel/experienceText", Tr("hud.upgrade_prefix") + "149/150"},
      {"GamePanel/upPanel/fhBtn/Caption", "GamePanel/upPanel/fhBtn", "499.99" + Tr("unit.yuan")},
      {"GamePanel/upPanel/cashText", "GamePanel/upPanel/cashBg", "999.99" + Tr("unit.yuan")},
      {"GamePanel/upPanel/cashBtn/Caption", "GamePanel/upPanel/cashBtn", Tr("cash_out")},
      {"GamePanel/HBRainBtn//Caption", "GamePanel/HBRainBtn", Tr("rain.title")},
  };
}

const std::vector<std::string> kBounceHud = {
    "BounceGamePanel//upPanel", "BounceGamePanel//upPanel/gradeBadge", "BounceGamePanel//upPanel/barBg",
    "BounceGamePanel//upPanel/nextBadge", "BounceGamePanel//upPanel/scoreCaption", "BounceGamePanel//upPanel/score",
    "BounceGamePanel//upPanel/bestCaption", "BounceGamePanel//upPanel/score_Max", "BounceGamePanel//upPanel/coin",
    "BounceGamePanel//upPanel/gold", "BounceGamePanel//upPanel/keys", "BounceGamePanel//pause",
    "BounceGamePanel//goHome", "BounceGamePanel//shop", "BounceGamePanel//dailBtn", "BounceGamePanel//leftProp",
    "BounceGamePanel//rightProp", "BounceGamePanel//hint"};

}  // namespace

class HudLayout : public ::testing::TestWithParam<engine::Lang::Id> {
 protected:
  void SetUp() override { engine::Lang::Set(GetParam(), false); }
  void TearDown() override { engine::Lang::Set(engine::Lang::Id::Zh, false); }
};

// The HUD of every mode as a player with everything open sees it, in either language: no button,
// label or banner lies on another, and the longest figures fit their places.
TEST_P(HudLayout, NothingOverlapsInAnyMode) {
  testing_support::GameHarness h;
  h.LoadMain();
  h.Frames(3);
  game::PlayerInfo& p = testing_support::EditRecord();
  p.isFristJoin = false;
  p.nowMode = 6;
  p.Hb = 123.45;
  for (game::ModelInfo* m : {&p.BallInfo, &p.CubeInfo, &p.CubeSZInfo, &p.ClassicInfo, &p.BounceInfo}) m->Grade = 5;
  game::GameData::Instance().Save();
  game::UIManager::Get<game::GamePanel>()->Show();
  h.Seconds(2);

  ExpectApart(h, "ball", kHud);
  ExpectFits(h, "ball", HudFits());
  for (const char* mode : {"cubeBtn", "cubeSZBtn", "classicBtn"}) {
    GoHomeAndStart(h, mode);
    ExpectApart(h, mode, kHud);
  }
  EXPECT_TRUE(h.Shown("GamePanel/undoBtn"));

  GoHomeAndStart(h, "bounceBtn");
  ASSERT_TRUE(h.Shown("BounceGamePanel"));
  ExpectApart(h, "bounce", kBounceHud);
  ExpectFits(h, "bounce",
             {{"BounceGamePanel//upPanel/gold", "BounceGamePanel//upPanel/gold", "99999"},
              {"BounceGamePanel//upPanel/score", "BounceGamePanel//upPanel/score", "99999"},
              {"BounceGamePanel//upPanel/score_Max", "BounceGamePanel//upPanel/score_Max", "99999"}});
}

namespace {

// A world point of the play field as the canvas sees it, in reference units (canvas centre at 0, 0).
engine::Vec2 FieldPointOnCanvas(const engine::Vec3& world) {
  engine::Camera* cam = engine::Camera::main();
  const engine::Vec3 px = cam->WorldToScreenPoint(world);
  return engine::Canvas::ScreenToCanvas({px.x, px.y});
}

Box CanvasBox(const testing_support::GameHarness& h, const std::string& path) {
  engine::GameObject* go = h.Find(path);
  EXPECT_NE(go, nullptr) << path;
  if (!go) return {};
  auto* rt = go->GetComponent<engine::RectTransform>();
  engine::Vec3 c[4];
  rt->GetWorldCorners(c);
  auto* canvas = engine::Canvas::RootCanvases().front();
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const engine::Vec3& w : c) {
    const engine::Vec3 p = canvas->transform().InverseTransformPoint(w);
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

}  // namespace

// What lies over the field and the screens stays clear of what the player must see, at the phone's
// 9:16 window: the task banner (open or folded) above the red lose line, the props' hint bubbles off the
// field's walls, and the drop reward's 说明 tip inside its box and off the close cross.
TEST_P(HudLayout, OverlaysLeaveTheLoseLineWallsAndCloseButtonsInSight) {
  for (const auto& [w, hgt] : {std::pair{540, 960}, std::pair{720, 1280}}) {
    testing_support::GameHarness h;
    engine::Screen::SetSize(w, hgt);
    h.LoadMain();
    h.Frames(3);
    game::PlayerInfo& p = testing_support::EditRecord();
    p.isFristJoin = false;
    p.BallInfo.Grade = 3;
    game::UIManager::Get<game::GamePanel>()->Show();
    game::UIManager::Get<game::TaskInGame>()->Show();
    h.Seconds(1);
    const std::string at = std::to_string(w) + "x" + std::to_string(hgt);

    game::BattleManager* bm = game::BattleManager::Instance();
    ASSERT_TRUE(bm->map1 && bm->map1->loseLine) << at;
    const engine::Vec3 line = bm->map1->loseLine->transform().position();
    const float lineY = FieldPointOnCanvas(line).y;
    for (const char* part : {"TaskInGame/Parent/tab", "TaskInGame/Parent/taskBG"}) {
      EXPECT_GT(CanvasBox(h, part).y0, lineY + 4) << at << ": " << part << " reaches down to the lose line";
    }

    const float wallOuterL = FieldPointOnCanvas(line + engine::Vec3(-3.3f, 0, 0)).x;
    const float wallOuterR = FieldPointOnCanvas(line + engine::Vec3(3.3f, 0, 0)).x;
    EXPECT_LT(CanvasBox(h, "GamePanel/leftProp/Tip").x1, wallOuterL) << at << ": the left hint covers the wall";
    EXPECT_GT(CanvasBox(h, "GamePanel/rightProp/Tip").x0, wallOuterR) << at << ": the right hint covers the wall";

    const Box box = CanvasBox(h, "UpgradePanel/Box");
    const Box tip = CanvasBox(h, "UpgradePanel/Box/getPanel/giftBtn/tip");
    const Box cross = CanvasBox(h, "UpgradePanel/Box/closeBtn");
    EXPECT_LE(tip.x1, box.x1) << at << ": the 说明 tip runs off the box " << Describe(tip) << " " << Describe(box);
    EXPECT_GE(tip.x0, box.x0) << at;
    EXPECT_FALSE(Overlap(tip, cross)) << at << ": the 说明 tip covers the close cross";
  }
}
INSTANTIATE_TEST_SUITE_P(BothLanguages, HudLayout, ::testing::Values(engine::Lang::Id::Zh, engine::Lang::Id::En),
                         [](const auto& info) { return std::string(engine::Lang::Code(info.param)); });
