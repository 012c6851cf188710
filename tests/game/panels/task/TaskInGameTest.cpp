#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/panels/task/GiftPanel.h"
#include "game/panels/task/TaskFailurePanel.h"
#include "game/panels/task/TaskInGame.h"
#include "game/panels/task/TaskFixture.h"

namespace {

// Builds a task row by hand, so that the goal under test does not depend on the game's own task
// table.
game::BounceLevelInfo Task(int type, float goal, float ballLevel, int time) {
  game::BounceLevelInfo t;
  t.ID = 99;
  t.TaskType = type;
  t.Parameter1 = goal;
  t.balllevel = ballLevel;
  t.Time = time;
  return t;
}

TEST(TaskTextTest, GoalTextsAndTimeFills) {
  // Type 2 names one ball value, two to the power of the level: level 6 gives 64. Type 1 names no
  // value, and type 0 has no text.
  EXPECT_EQ(game::TaskInGame::GoalText(Task(2, 5, 6, 60)), "在60之秒内合成5个64");
  EXPECT_EQ(game::TaskInGame::GoalText(Task(1, 5, 0, 60)), "在60之秒内合成5个球");
  EXPECT_EQ(game::TaskInGame::GoalText(Task(0, 5, 0, 60)), "");
  struct Case {
    float time, elapsed, fill;
  };
  // A task without a time reads as full instead of dividing by zero.
  for (const Case c : {Case{60, 0, 1}, Case{60, 30, 0.5f}, Case{60, 59.9f, 0.1f / 60}, Case{60, 61, 0}, Case{0, 5, 1}}) {
    // The fill is the share of time still left, held at 0 once the time is over: 30 of 60 gives
    // 0.5, 59.9 gives 0.1 / 60, and 61 gives 0 instead of a negative fill.
    EXPECT_NEAR(game::TaskInGame::TimeFill(c.time, c.elapsed), c.fill, 1e-5f) << c.time << " " << c.elapsed;
  }
}

TEST_F(TaskTest, TypeTwoTaskCountsOnlyItsLevelAndTheReachingMergeCompletesIt) {
  Mode().Grade = 2;
  Mode().TaskID = 2;
  game::TaskInGame& task = *game::UIManager::Get<game::TaskInGame>();
  task.Begin();
  ASSERT_FALSE(task.isLeave);
  // A task of five merges of two 64-balls.
  task.bounceLevelInfo = Task(2, 5, 6, 60);
  task.aimNum = 5;
  for (int level : {1, 5, 7, 0}) task.AddsiFinshNum(level);
  EXPECT_EQ(task.nowNum, 0);
  EXPECT_EQ(Mode().isFinshNum, 0);
  for (int n = 1; n <= 4; ++n) {
    task.AddsiFinshNum(6);
    EXPECT_EQ(Mode().isFinshNum, n);
    EXPECT_FALSE(Mode().isComplected);
  }
  task.AddsiFinshNum(6);
  EXPECT_TRUE(Mode().isComplected) << "the fifth merge meets the goal";
  game().Frames(2);
  EXPECT_EQ(task.timeLeftText->text, "收集");
  EXPECT_EQ(task.progressBar->fillAmount, 1.0f);
  EXPECT_TRUE(Shown("TaskInGame/Parent/taskBG/giftBtn"));
  EXPECT_FALSE(Shown("TaskInGame/Parent/taskBG/taskContent"));
  // Completed, the countdown stops: no failure later.
  const float stored = Mode().TaskTimeLeft;
  game().Seconds(1);
  EXPECT_EQ(Mode().TaskTimeLeft, stored);

  // Collecting gives the keys and opens the gift box; the banner closes.
  game().Seconds(0.6f);
  Click("TaskInGame/Parent/taskBG/giftBtn");
  EXPECT_TRUE(game::UIManager::Get<game::GiftPanel>()->IsOpen());
  EXPECT_TRUE(task.isLeave);
  EXPECT_TRUE(Mode().isGet);
  EXPECT_EQ(Mode().key, 3);
  EXPECT_EQ(game().ReadJson("persistentInfo.json")["BallInfo"]["key"], 3);
}

TEST_F(TaskTest, FourOfFiveAndTheTimeRunningOutOpensTheFailureScreen) {
  Mode().Grade = 2;
  Mode().TaskID = 1;  // five merges within 60 seconds
  Mode().isFinshNum = 4;
  Mode().TaskTimeLeft = 58;
  game::TaskInGame& task = *game::UIManager::Get<game::TaskInGame>();
  task.Begin();
  EXPECT_EQ(task.finsihNum->text, "4/5");
  EXPECT_EQ(task.timeLeftText->text, "2");
  game().Seconds(1);
  EXPECT_NEAR(Mode().TaskTimeLeft, 59, 0.15f) << "progress is stored as it runs";
  EXPECT_NEAR(task.progressBar->fillAmount, 1.0f / 60, 0.01f);
  game().Seconds(1.5f);
  EXPECT_TRUE(task.isLeave);
  EXPECT_FALSE(task.IsOpen());
  EXPECT_FALSE(Mode().isComplected);
  ASSERT_TRUE(Shown("TaskFailurePanel/Box"));
  EXPECT_EQ(game().TextAt("TaskFailurePanel/Box/goalText"), "在60之秒内合成5个球");
  // A merge after the time-out no longer counts.
  task.AddsiFinshNum(1);
  EXPECT_EQ(Mode().isFinshNum, 4);

  // Giving up starts the next task from scratch.
  Click("TaskFailurePanel/Box/giveUpBtn");
  EXPECT_EQ(Mode().TaskID, 2);
  EXPECT_FALSE(task.isLeave);
  EXPECT_EQ(Mode().isFinshNum, 0);
  EXPECT_EQ(task.taskContent->text, "在90之秒内合成3个8");
}

TEST_F(TaskTest, NoTaskRowOrGradeOneLeavesTheBannerIdle) {
  game::TaskInGame& task = *game::UIManager::Get<game::TaskInGame>();
  struct Case {
    int grade, taskId;
  };
  for (const Case c : {Case{2, 9999}, Case{1, 1}}) {
    Mode().Grade = c.grade;
    Mode().TaskID = c.taskId;
    Mode().TaskTimeLeft = 0;
    task.Begin();
    game().Seconds(0.5f);
    EXPECT_TRUE(task.isLeave) << c.grade << "/" << c.taskId;
    EXPECT_FALSE(Shown("TaskInGame/Parent"));
    EXPECT_EQ(Mode().TaskTimeLeft, 0) << "no countdown";
    task.AddsiFinshNum(1);
    EXPECT_EQ(Mode().isFinshNum, 0);
  }
}

TEST_F(TaskTest, TheHudStartsTheBannerAndProgressSurvivesARestart) {
  Mode().Grade = 2;
  Mode().TaskID = 1;
  game::UIManager::Get<game::GamePanel>()->Show();
  game::TaskInGame& task = *game::UIManager::Get<game::TaskInGame>();
  ASSERT_FALSE(task.isLeave);
  task.AddsiFinshNum(1);
  task.AddsiFinshNum(1);
  game().Seconds(1);
  game::UIManager::Get<game::GamePanel>()->Close();
  EXPECT_TRUE(task.isLeave);
  const float elapsed = Mode().TaskTimeLeft;
  EXPECT_GT(elapsed, 0.5f);
  game().Seconds(1);
  EXPECT_EQ(Mode().TaskTimeLeft, elapsed) << "a closed banner does not count down";

  game().Restart();
  game().LoadMain();
  for (int i = 0; i < 300 && !game().Find("UIRoot"); ++i) game().Frames(1);
  game::GameData::Instance().runningGameType = [] { return game::GameType::Ball; };
  game::TaskInGame* again = game::UIManager::Get<game::TaskInGame>();
  ASSERT_NE(again, nullptr);
  again->Close();
  again->Begin();
  EXPECT_EQ(again->nowNum, 2);
  EXPECT_NEAR(again->timeLeft, elapsed, 0.01f);
}

}  // namespace
