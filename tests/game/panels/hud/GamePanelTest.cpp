#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "game/panels/GamePanel.h"
#include "game/platform/android/RecordingHost.h"
#include "game/data/StaticData.h"
#include "game/panels/hud/HudFixture.h"

namespace {

TEST_F(HudTest, ShowsGradeExperienceAndStock) {
  Mode().Grade = 3;
  Mode().Exp = 12;
  Player().SmokeBallCount = 0;
  Player().HeavyBallCount = 4;
  game::UIManager::Get<game::GamePanel>()->Show();
  const int need = game::StaticData::Instance().GetScore(3);
  EXPECT_EQ(TextAt("GamePanel/upPanel/gradeBadge/leftLevel"), "3");
  EXPECT_EQ(TextAt("GamePanel/upPanel/experienceText"), "升级 12/" + std::to_string(need));
  // A part of the way shows as a part of the bar, not as an empty one.
  EXPECT_FLOAT_EQ(game::UIManager::Get<game::GamePanel>()->progressBar->fillAmount, 12.0f / static_cast<float>(need));
  EXPECT_FALSE(Shown("GamePanel/leftProp/countBg/leftPropText"));
  EXPECT_TRUE(Shown("GamePanel/leftProp/leftPropAd"));
  EXPECT_EQ(TextAt("GamePanel/rightProp/countBg/rightPropText"), "4");
  EXPECT_FALSE(Shown("GamePanel/rightProp/rightPropAd"));
}

TEST_F(HudTest, PropPicturesFollowTheMode) {
  struct Case {
    int gameType;
    bool ballPictures;
  };
  for (const Case c : {Case{1, true}, Case{2, false}, Case{6, false}, Case{4, false}}) {
    SetMode(c.gameType);
    game::UIManager::Get<game::GamePanel>()->Show();
    EXPECT_EQ(Shown("GamePanel/leftProp/ballLeftProp"), c.ballPictures) << c.gameType;
    EXPECT_EQ(Shown("GamePanel/rightProp/ballRightProp"), c.ballPictures) << c.gameType;
    EXPECT_EQ(Shown("GamePanel/leftProp/cubeLeftProp"), !c.ballPictures) << c.gameType;
    EXPECT_EQ(Shown("GamePanel/rightProp/cubeRightProp"), !c.ballPictures) << c.gameType;
  }
}

TEST_F(HudTest, EmptyPropPlaysTheVideoAndTheCountFollowsTheStock) {
  game::RecordingHost& host = game::RecordingHost::Install();
  Player().SmokeBallCount = 0;
  Player().HeavyBallCount = 0;
  game::UIManager::Get<game::GamePanel>()->Show();
  Click("GamePanel/leftProp");
  ASSERT_EQ(host.Count("showRwAd"), 1);
  host.CompleteVideo();
  game().Frames(1);
  EXPECT_EQ(Player().SmokeBallCount, 2);
  EXPECT_EQ(TextAt("GamePanel/leftProp/countBg/leftPropText"), "2");
  EXPECT_TRUE(Shown("GamePanel/leftProp/countBg/leftPropText"));
  EXPECT_FALSE(Shown("GamePanel/leftProp/leftPropAd"));

  // A closed video gives nothing.
  Click("GamePanel/rightProp");
  host.CloseVideo();
  game().Frames(1);
  EXPECT_EQ(Player().HeavyBallCount, 0);
  EXPECT_TRUE(Shown("GamePanel/rightProp/rightPropAd"));
}

TEST_F(HudTest, FlyingPropsAddOnePerArrivalAndRunsKeepTheirOwnIcons) {
  struct Case {
    std::vector<std::pair<int, int>> runs;  // (prop, icons), started in the same frame
    int smoke;
    int heavy;
  };
  const std::vector<Case> cases = {
      {{{1, 3}}, 3, 0},
      {{{2, 4}}, 0, 4},
      {{{1, 0}}, 0, 0},
      {{{1, 3}, {1, 2}, {2, 1}}, 5, 1},
  };
  for (const Case& c : cases) {
    Player().SmokeBallCount = 0;
    Player().HeavyBallCount = 0;
    game::UIManager::Get<game::GamePanel>()->Show();
    for (auto [k, l] : c.runs) game::UIManager::Get<game::GamePanel>()->PlayerEffect(k, l);
    game().Frames(3);
    EXPECT_EQ(Player().SmokeBallCount, 0) << "nothing lands at once";
    game().Seconds(3);
    EXPECT_EQ(Player().SmokeBallCount, c.smoke);
    EXPECT_EQ(Player().HeavyBallCount, c.heavy);
  }
  // Every copy is gone once it has landed.
  EXPECT_EQ(game::UIManager::Get<game::GamePanel>()->transform().Find("colorImg")->gameObject().activeSelf(), false);
  int copies = 0;
  for (engine::Transform* ch : game::UIManager::Get<game::GamePanel>()->transform().children()) {
    if (ch->gameObject().name == "colorImg" || ch->gameObject().name == "tanImg") ++copies;
  }
  EXPECT_EQ(copies, 2);
}

TEST_F(HudTest, RestartDialogOpensAndCancelLeavesTheGameAsItWas) {
  game::UIManager::Get<game::GamePanel>()->Show();
  Player().SmokeBallCount = 1;
  Click("GamePanel/restartBtn");
  EXPECT_TRUE(Shown("GamePanel/ReopenPanel/Box/cancelBtn"));
  Click("GamePanel/ReopenPanel/Box/cancelBtn");
  EXPECT_FALSE(Shown("GamePanel/ReopenPanel"));
  EXPECT_TRUE(Shown("GamePanel/restartBtn"));
}

TEST_F(HudTest, CloseStopsFollowingTheGameData) {
  Player().HeavyBallCount = 0;
  game::UIManager::Get<game::GamePanel>()->Show();
  game::GameData::Instance().AddHeavyBall(3);
  EXPECT_EQ(TextAt("GamePanel/rightProp/countBg/rightPropText"), "3");
  game::UIManager::Get<game::GamePanel>()->Close();
  game::GameData::Instance().AddHeavyBall(3);
  EXPECT_EQ(TextAt("GamePanel/rightProp/countBg/rightPropText"), "3");
  EXPECT_FALSE(game::UIManager::Get<game::GamePanel>()->CLICC->activeSelf());
}

}  // namespace
