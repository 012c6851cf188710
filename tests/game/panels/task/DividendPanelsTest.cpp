#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/panels/HBPanel.h"
#include "game/panels/dividend/GetColorBallPanel.h"
#include "game/panels/dividend/GetColorPanel.h"
#include "game/panels/dividend/SynColorPanel.h"
#include "game/panels/task/TaskFixture.h"
#include "game/platform/android/RecordingHost.h"

namespace {

TEST_F(TaskTest, SynthesisNeedsEveryColourAndMakesExactlyOneBall) {
  struct Case {
    std::vector<int> pieces;
    bool can;
    std::vector<int> left;
  };
  const Case cases[] = {
      {{0, 0, 1, 2, 3, 4}, true, {0}},
      {{4, 3, 2, 1, 0}, true, {}},
      {{0, 1, 2, 4, 4}, false, {0, 1, 2, 4, 4}},  // no colour 3
      {{}, false, {}},
  };
  game::SynColorPanel& syn = *game::UIManager::Get<game::SynColorPanel>();
  for (const Case& c : cases) {
    Player().colorBallNum = c.pieces;
    Player().colorBall = 3;
    syn.Show();
    EXPECT_EQ(syn.hechengBtn->interactable, c.can);
    EXPECT_EQ(game().TextAt("SynColorPanel/Box/poos/color3/Count"), c.pieces.empty() ? "0" : (c.can ? "1" : "0"));
    syn.Hecheng();
    EXPECT_EQ(Player().colorBallNum, c.left);
    EXPECT_EQ(Player().colorBall, c.can ? 4 : 3);
    EXPECT_EQ(game::UIManager::Get<game::GetColorPanel>()->IsOpen(), c.can);
    if (c.can) {
      EXPECT_FALSE(syn.IsOpen());
      EXPECT_EQ(game().TextAt("GetColorPanel/Box/showText"), "当前拥有的分红彩瓜 x4");
      EXPECT_EQ(game().ReadJson("persistentInfo.json")["colorBall"], 4);
    }
    game::UIManager::Get<game::GetColorPanel>()->Close();
  }
}

TEST_F(TaskTest, TheReminderIsOfferedOnceAndAGradeUpShowsTheNewBall) {
  game::RecordingHost& host = game::RecordingHost::Install();
  Player().canRemind = true;
  Player().colorBall = 0;
  game::GetColorPanel& got = *game::UIManager::Get<game::GetColorPanel>();
  got.Show();
  EXPECT_TRUE(Shown("GetColorPanel/Box/remindBtn"));
  Click("GetColorPanel/Box/remindBtn");
  EXPECT_EQ(host.Count("addCalendar"), 1);
  EXPECT_FALSE(Player().canRemind);
  EXPECT_EQ(game().ReadJson("persistentInfo.json")["canRemind"], false);
  Click("GetColorPanel/Box/closeBtn");
  for (int again = 0; again < 2; ++again) {
    got.Show();
    EXPECT_FALSE(got.remindBtn->gameObject().activeSelf());
    got.Close();
  }
  EXPECT_EQ(Player().colorBall, 3);

  // A grade-up in the ball mode shows the screen with one more ball.
  Mode().Grade = 2;
  Mode().Exp = 0;
  while (!got.IsOpen() && Mode().Grade == 2) game::GameData::Instance().AddScore(1);
  EXPECT_TRUE(got.IsOpen());
  EXPECT_EQ(Player().colorBall, 4);
}

TEST_F(TaskTest, AColourPieceIsAddedOnlyWhileTheRedPacketIsHidden) {
  game::GetColorBallPanel& piece = *game::UIManager::Get<game::GetColorBallPanel>();
  Player().colorBallNum.clear();
  game::GameData::Instance().isColor = true;
  game::UIManager::Get<game::HBPanel>()->group->alpha = 0.5f;
  piece.Show();
  EXPECT_TRUE(Player().colorBallNum.empty());
  EXPECT_FALSE(piece.IsOpen());
  game::UIManager::Get<game::HBPanel>()->group->alpha = 0;
  for (int n = 1; n <= 6; ++n) {
    piece.Show();
    ASSERT_EQ(Player().colorBallNum.size(), static_cast<size_t>(n));
    EXPECT_GE(Player().colorBallNum.back(), 0);
    EXPECT_LE(Player().colorBallNum.back(), 4);
    EXPECT_EQ(piece.lastColor, Player().colorBallNum.back());
    EXPECT_FALSE(game::GameData::Instance().isColor);
    EXPECT_TRUE(piece.IsOpen());
    Click("GetColorBallPanel/Box/GetBtn");
    EXPECT_FALSE(piece.IsOpen());
    EXPECT_TRUE(game::UIManager::Get<game::GamePanel>()->IsOpen());
  }
}

}  // namespace
