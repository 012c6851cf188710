#include <algorithm>
#include <string>

#include "BounceFixture.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "game/panels/bounce/BounceUpgradePanel.h"

namespace {

using game::BounceBattleManager;
using engine::Vec3;

TEST(BounceNumbers, LevelsReadAsPowersOfTwoWithSuffixes) {
  struct Case {
    int level;
    const char* text;
  };
  const Case cases[] = {{1, "2"},        {10, "1024"},   {11, "2048"}, {12, "4k"},   {21, "2048k"}, {22, "4M"},
                        {31, "2048M"},   {32, "4B"},     {211, "2048Q"}, {212, "2^212"}, {0, ""},  {-3, ""}};
  for (const Case& c : cases) EXPECT_EQ(BounceBattleManager::GetNum(c.level), c.text) << c.level;
}

TEST(BounceNumbers, LabelsShrinkWithTheirLength) {
  const float three = game::NumItem::LabelScale(1.5f, 1.2f, 3, false);
  const float five = game::NumItem::LabelScale(1.5f, 1.2f, 5, false);
  EXPECT_NEAR(three - five, 0.15f, 1e-5f);
  EXPECT_FLOAT_EQ(game::NumItem::LabelScale(1.5f, 1.2f, 1, false), three);
  // The goal ball's label counts every character.
  EXPECT_NEAR(game::NumItem::LabelScale(1.5f, 1.2f, 3, true), three - 0.225f, 1e-5f);
}

TEST(BounceNumbers, GradeUpGiftRangeFollowsTheModeLevel) {
  struct Case {
    int level, low, high;
  };
  for (const Case& c : {Case{1, 1, 4}, Case{10, 1, 4}, Case{11, 2, 6}, Case{25, 5, 9}, Case{40, 8, 11}, Case{51, 1, 4}}) {
    int low = 0, high = 0;
    game::BounceUpgradePanel::RollRange(c.level, &low, &high);
    EXPECT_EQ(low, c.low) << c.level;
    EXPECT_EQ(high, c.high) << c.level;
  }
}

TEST_F(BounceFixture, FreshStartFillsTheAllowanceAndSuppliesABall) {
  ASSERT_EQ(Player().BounceBallCount, 0);
  Enter();
  EXPECT_TRUE(Shown("BounceGamePanel"));
  EXPECT_TRUE(Bounce()->isControl);
  EXPECT_EQ(Player().BounceBallCount, 25);  // grade 1's row
  ASSERT_NE(Goal(), nullptr);
  EXPECT_EQ(LabelOf(Goal()), "256");
  ASSERT_NE(Held(), nullptr);
  EXPECT_GE(Held()->levelNum, 1);
  EXPECT_LE(Held()->levelNum, 2);
  EXPECT_EQ(LabelOf(Held()), game::BounceBattleManager::GetNum(Held()->levelNum));
  EXPECT_EQ(Bounce()->bounceBoard->count->text, "x25");
  EXPECT_NEAR(Bounce()->GetSize(1, true), 1.42f, 1e-5f);
}

// A saved table with no balls left: nothing is supplied and the loss shows once the table is at rest;
// a video revives with a full allowance; giving up restarts from level 1 with an empty table.
TEST_F(BounceFixture, SavedTableWithNoBallsLeftLosesThenRevivesThenRestarts) {
  Boot(7, [](nlohmann::json& s) {
    s["BounceInfo"]["Level"] = 3;
    s["BounceInfo"]["BestLevel"] = 6;
    s["BounceInfo"]["Score"] = 40;
    s["BounceBallCount"] = 0;
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < 3; ++i) {
      list.push_back({{"level", 2 + i}, {"isColorBall", false}, {"x", -2.0 + 2.0 * i}, {"y", 1.2}, {"z", 1.0},
                      {"rotationX", 0}, {"rotationY", 0}, {"rotationZ", 0}});
    }
    list.push_back({{"level", 0}, {"isColorBall", true}, {"x", 0.0}, {"y", 1.2}, {"z", 4.0},
                    {"rotationX", 0}, {"rotationY", 0}, {"rotationZ", 0}});
    s["BounceInfo"]["CubeDataList"] = list;
  });
  Enter();
  EXPECT_EQ(Player().BounceBallCount, 0);
  EXPECT_EQ(Held(), nullptr);
  ASSERT_EQ(Balls().size(), 4u);  // three restored balls and the goal
  ASSERT_EQ(Jokers().size(), 1u);
  for (game::Ball* b : Balls()) {
    if (b == Goal()) continue;
    EXPECT_TRUE(b->isLaunch);
    EXPECT_FLOAT_EQ(b->transform().position().y, 1.2f);
  }
  EXPECT_EQ(LabelOf(Goal()), "1024");
  game->Seconds(0.5f);
  EXPECT_TRUE(Shown("BounceFailurePanel"));
  EXPECT_TRUE(Bounce()->isPause);

  // The revive button plays a video (the desktop host completes it at once).
  game->Seconds(2.2f);
  ASSERT_TRUE(game->Click("BounceFailurePanel/Box/revive"));
  game->Frames(1);
  EXPECT_FALSE(Shown("BounceFailurePanel"));
  EXPECT_EQ(Player().BounceBallCount, 25);
  game->Seconds(0.8f);
  EXPECT_NE(Held(), nullptr);
  EXPECT_FALSE(Bounce()->isPause);

  // Spend the count with the ball waiting: the next loss, and this time the player gives up.
  Player().BounceBallCount = 0;
  game->Seconds(0.3f);
  ASSERT_TRUE(Shown("BounceFailurePanel"));
  game->Seconds(2.2f);
  ASSERT_TRUE(game->Click("BounceFailurePanel/Box/close"));
  game->Seconds(0.8f);
  EXPECT_EQ(Mode().Level, 1);
  EXPECT_EQ(Mode().BestLevel, 0);
  EXPECT_EQ(Mode().Score, 0);
  EXPECT_EQ(Player().BounceBallCount, 25);
  EXPECT_TRUE(Jokers().empty());
  ASSERT_EQ(Balls().size(), 2u);  // the new goal and the new ball on the launcher
  EXPECT_EQ(LabelOf(Goal()), "256");
  const nlohmann::json saved = game->ReadJson("persistentInfo.json");
  EXPECT_TRUE(saved["BounceInfo"]["CubeDataList"].empty());
  EXPECT_EQ(saved["BounceInfo"]["Level"], 1);
}

TEST_F(BounceFixture, DragTurnsTheLauncherUpToEightyNineDegreesAndButtonsAndSupplyBlockIt) {
  Enter();
  ASSERT_NE(Held(), nullptr);
  // Far right, then far left: the launcher stops at ±89.
  Drag(360, 640, 700, 6);
  EXPECT_NEAR(Bounce()->Yaw(), 89, 0.01f);
  EXPECT_EQ(Player().BounceBallCount, 24);  // the release shot the ball
  EXPECT_EQ(Held(), nullptr);

  // While the next ball is supplied, a drag turns and shoots nothing.
  Drag(360, 640, 200, 4);
  EXPECT_NEAR(Bounce()->Yaw(), 89, 0.01f);
  EXPECT_EQ(Player().BounceBallCount, 24);
  game->Seconds(0.7f);
  ASSERT_NE(Held(), nullptr);

  Drag(700, 640, 20, 8);
  EXPECT_NEAR(Bounce()->Yaw(), -89, 0.01f);
  EXPECT_EQ(Player().BounceBallCount, 23);
  game->Seconds(0.7f);

  // A drag that begins on the HUD's top bar neither turns nor shoots.
  const float before = Bounce()->Yaw();
  Drag(360, 1200, 700, 6);
  EXPECT_FLOAT_EQ(Bounce()->Yaw(), before);
  EXPECT_EQ(Player().BounceBallCount, 23);
  EXPECT_NE(Held(), nullptr);

  // Desktop keys: a step per press, Space shoots.
  PressKey(engine::Key::Right);
  EXPECT_NEAR(Bounce()->Yaw(), before + BounceBattleManager::kKeyStep, 0.01f);
  PressKey(engine::Key::Space);
  EXPECT_EQ(Player().BounceBallCount, 22);
  EXPECT_EQ(Held(), nullptr);
}

TEST_F(BounceFixture, MergeDuringTheLastBallDelaySuppliesAnotherBall) {
  Enter();
  Player().BounceBallCount = 1;
  PressKey(engine::Key::Space);
  EXPECT_EQ(Player().BounceBallCount, 0);
  EXPECT_NEAR(Bounce()->endTime, BounceBattleManager::kLastBallDelay, 0.05f);
  // Two equal balls meet inside the delay.
  Place(4, {-2.5f, 1.2f, 2.0f}, {3, 0, 0});
  Place(4, {-0.5f, 1.2f, 2.0f}, {-3, 0, 0});
  game->Seconds(0.5f);
  EXPECT_EQ(Player().BounceBallCount, 1);
  game->Seconds(0.8f);
  EXPECT_NE(Held(), nullptr);
  game->Seconds(2.0f);
  EXPECT_FALSE(Shown("BounceFailurePanel"));
}

// Mode level 1 asks for 256: two 128 balls meet, the 256 flies into the goal and the next goal is 512.
TEST_F(BounceFixture, MakingTheGoalPassesTheLevelAndShowsTheNextGoal) {
  Enter();
  ASSERT_EQ(LabelOf(Goal()), "256");
  game::Ball* a = Place(7, {-2.0f, 1.2f, 0.0f}, {4, 0, 0});
  Place(7, {0.5f, 1.2f, 0.0f}, {-4, 0, 0});
  game->Seconds(0.5f);
  EXPECT_TRUE(Bounce()->isPause);
  EXPECT_FALSE(game->Find("BounceGamePanel/gameInfo")->activeSelf());
  game->Seconds(1.5f);
  EXPECT_EQ(Mode().Level, 2);
  EXPECT_FALSE(a->gameObject().activeSelf() && a->levelNum == 8);  // the 256 went into the goal
  game->Seconds(5.5f);
  EXPECT_FALSE(Bounce()->isPause);
  EXPECT_TRUE(game->Find("BounceGamePanel/gameInfo")->activeSelf());
  ASSERT_NE(Goal(), nullptr);
  EXPECT_EQ(LabelOf(Goal()), "512");
  EXPECT_NE(Held(), nullptr);
}

TEST_F(BounceFixture, BestLevelTwelveThinsSmallBallsAndShrinksTheRest) {
  Enter();
  Mode().Level = 5;
  Mode().BestLevel = 11;
  game::Ball* ones[2] = {Place(1, {-2, 1.2f, 0}), Place(1, {2, 1.2f, 0})};
  const engine::Ref<game::Ball> life0(ones[0]), life1(ones[1]);
  game::Ball* two = Place(2, {0, 1.2f, -1});
  game::Ball* eleven = Place(11, {-2, 1.2f, 3});
  game::Ball* twelve = Place(12, {2, 1.2f, 3});
  Bounce()->IsMaxLevel(12);
  game->Seconds(0.8f);
  EXPECT_FALSE(Alive(life0));
  EXPECT_FALSE(Alive(life1));
  EXPECT_EQ(Mode().BestLevel, 12);
  EXPECT_NEAR(two->transform().localScale().x, 1.3f + 0.12f * 2 - 0.12f, 1e-3f);
  EXPECT_NEAR(Bounce()->GetSize(12, true), 1.3f + 0.12f * 11, 1e-4f);

  // Level 11 wears the special texture and reads 2048; level 12 is the second colour again and reads 4k.
  const std::string skin = BounceBattleManager::SkinName();
  EXPECT_EQ(eleven->material->mainTexture, engine::Resources::Load<engine::Texture>("Textures/BounceColor/color"));
  EXPECT_EQ(LabelOf(eleven), "2048");
  EXPECT_EQ(twelve->material->mainTexture, engine::Resources::Load<engine::Texture>("Textures/BounceColor/Yellow" + skin));
  EXPECT_EQ(LabelOf(twelve), "4k");
  EXPECT_EQ(Bounce()->GetTexture(0, skin), nullptr);
}

TEST_F(BounceFixture, NewBallLevelsFollowTheModeLevel) {
  Enter();
  struct Case {
    int level, low, high;  // inclusive
  };
  for (const Case& c : {Case{1, 1, 2}, Case{4, 1, 2}, Case{5, 1, 3}, Case{10, 5, 8}, Case{15, 10, 13}, Case{16, 10, 14}}) {
    Mode().Level = c.level;
    int lo = 1000, hi = -1;
    for (int i = 0; i < 400; ++i) {
      const int l = Bounce()->GetLevel();
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
    EXPECT_EQ(lo, c.low) << c.level;
    EXPECT_EQ(hi, c.high) << c.level;
  }
}

}  // namespace
