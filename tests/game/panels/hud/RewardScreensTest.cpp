#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/StaticData.h"
#include "game/panels/AwardPanel.h"
#include "game/panels/GamePanel.h"
#include "game/panels/OverPanel.h"
#include "game/panels/UpgradePanel.h"
#include "game/platform/android/RecordingHost.h"
#include "game/panels/hud/HudFixture.h"

namespace {

// Grades of the shipped table: 2 gives smoke balls, 3 heavy balls, 1 a red packet.
constexpr int kSmokeGrade = 2;
constexpr int kHeavyGrade = 3;

TEST_F(HudTest, DropRewardPaysByTheTableAndDoublingPaysExactlyTwice) {
  struct Case {
    int grade;
    bool doubled;
    int prop;
  };
  for (const Case c : {Case{kSmokeGrade, false, 1}, Case{kSmokeGrade, true, 1}, Case{kHeavyGrade, true, 2},
                       Case{kHeavyGrade, false, 2}}) {
    Player().SmokeBallCount = 0;
    Player().HeavyBallCount = 0;
    Mode().Grade = c.grade;
    game::UIManager::Get<game::GamePanel>()->Show();
    game::UIManager::Get<game::UpgradePanel>()->ShowRewad();
    game::UpgradePanel& up = *game::UIManager::Get<game::UpgradePanel>();
    ASSERT_EQ(up.prop, c.prop);
    const int won = up.propNum;
    EXPECT_GE(won, 1);
    EXPECT_LE(won, 2);
    EXPECT_EQ(TextAt("UpgradePanel/Box/getPanel/rewardText"), (c.prop == 1 ? "万能球 X" : "弹力球 X") + std::to_string(won));
    EXPECT_FALSE(Shown("UpgradePanel/Box/exitBtn")) << "the take button comes late";
    game().Seconds(2.1f);
    Click(c.doubled ? "UpgradePanel/Box/getPanel/doubleBtn" : "UpgradePanel/Box/exitBtn");
    EXPECT_FALSE(game::UIManager::Get<game::UpgradePanel>()->IsOpen());
    game().Seconds(3);
    const int paid = c.prop == 1 ? Player().SmokeBallCount : Player().HeavyBallCount;
    EXPECT_EQ(paid, c.doubled ? 2 * won : won) << "grade " << c.grade;
    EXPECT_EQ(c.prop == 1 ? Player().HeavyBallCount : Player().SmokeBallCount, 0);
  }
}

TEST_F(HudTest, OddsLinesDescribeTheNextGrade) {
  Mode().Grade = 1;
  game::UIManager::Get<game::UpgradePanel>()->Show();
  const game::LevelInfo* next = game::StaticData::Instance().GetLevelInfo(2);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(TextAt("UpgradePanel/Box/descriptPanel/miaosu/Line0"), "2 % 几率获得 1~18.88元红包");
  EXPECT_EQ(TextAt("UpgradePanel/Box/descriptPanel/miaosu/Line2"), "95 % 几率获得 1~2个跳球");
}

TEST_F(HudTest, EverySecondExitShowsTheInterstitial) {
  game::RecordingHost& host = game::RecordingHost::Install();
  Mode().Grade = kSmokeGrade;
  game::UIManager::Get<game::GamePanel>()->Show();
  std::vector<int> shownAfter;
  for (int exitNo = 1; exitNo <= 6; ++exitNo) {
    game::UIManager::Get<game::UpgradePanel>()->ShowRewad();
    game().Seconds(2.1f);
    host.Clear();
    Click("UpgradePanel/Box/exitBtn");
    if (host.Count("showIntAd") == 1 && host.Last("showIntAd")->args.size() == 1 &&
        std::get<std::string>(host.Last("showIntAd")->args[0]) == "hcq") {
      shownAfter.push_back(exitNo);
    }
  }
  EXPECT_EQ(shownAfter, (std::vector<int>{2, 4, 6}));
}

TEST_F(HudTest, NewcomerRedPacketIsFreeAndOthersNeedTheVideo) {
  Mode().Grade = 1;
  Player().isFristJoin = true;
  game::UIManager::Get<game::UpgradePanel>()->ShowRewad();
  EXPECT_EQ(TextAt("UpgradePanel/Box/getPanel/rewardText"), "新手大红包");
  EXPECT_EQ(game::UIManager::Get<game::UpgradePanel>()->openHBBtn->gameObject().GetComponent<engine::Image>()->sprite, game::UIManager::Get<game::UpgradePanel>()->noViedo);
  EXPECT_TRUE(Shown("UpgradePanel/Box/getPanel/openHBBtn"));
  game().Seconds(2.1f);
  game::UIManager::Get<game::UpgradePanel>()->Close();

  Player().isFristJoin = false;
  game::UIManager::Get<game::UpgradePanel>()->ShowRewad();
  EXPECT_EQ(TextAt("UpgradePanel/Box/getPanel/rewardText"), "");
  EXPECT_EQ(game::UIManager::Get<game::UpgradePanel>()->openHBBtn->gameObject().GetComponent<engine::Image>()->sprite, game::UIManager::Get<game::UpgradePanel>()->hbVideo);
  EXPECT_EQ(game::UIManager::Get<game::UpgradePanel>()->can, 0);
}

TEST_F(HudTest, PacksBoughtWhileTheAwardIsOpenFollowOneAfterAnother) {
  const std::vector<game::PropShopInfo> packs = game::StaticData::Instance().GetPropShowInfoList();
  ASSERT_GE(packs.size(), 3u);
  game::AwardPanel& award = *game::UIManager::Get<game::AwardPanel>();
  award.ShowAward(nullptr);
  EXPECT_FALSE(award.IsOpen());
  for (int i = 0; i < 3; ++i) award.ShowAward(&packs[i]);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(award.IsOpen()) << "pack " << i;
    EXPECT_EQ(TextAt("AwardPanel/Box/smokeBallText"), std::string("X").append(std::to_string(packs[i].SmokeBallCount)));
    EXPECT_EQ(TextAt("AwardPanel/Box/shuffleBallText"), std::string("X").append(std::to_string(packs[i].HeavyBallCount)));
    Click("AwardPanel/Box/sure");
    game().Seconds(0.4f);
    EXPECT_FALSE(award.IsOpen()) << "the next pack waits half a second";
    game().Seconds(0.2f);
  }
  EXPECT_FALSE(award.IsOpen());
}

TEST_F(HudTest, FailureScreenWaitsTwoSecondsBeforeItsButtons) {
  game::OverPanel& over = *game::UIManager::Get<game::OverPanel>();
  over.Show(false, false);
  EXPECT_TRUE(over.IsOpen());
  EXPECT_TRUE(Shown("OverPanel/failure"));
  game().Seconds(1.9f);
  EXPECT_FALSE(Shown("OverPanel/failure/adBtn"));
  EXPECT_FALSE(Shown("OverPanel/failure/giveUp"));
  game().Seconds(0.2f);
  EXPECT_TRUE(Shown("OverPanel/failure/adBtn"));
  EXPECT_TRUE(Shown("OverPanel/failure/giveUp"));
}

TEST_F(HudTest, VictoryGoldPaysFiftyAndTheVideoRaisesItOnceToThreeHundred) {
  game::RecordingHost& host = game::RecordingHost::Install();
  const int before = Player().Gold;
  game::UIManager::Get<game::OverPanel>()->Show(true, false);
  EXPECT_EQ(Player().Gold, before + 50);
  EXPECT_EQ(TextAt("OverPanel/victory/gold"), "50");
  Click("OverPanel/victory/twoGet");
  host.CompleteVideo();
  game().Frames(1);
  EXPECT_EQ(Player().Gold, before + 300);
  EXPECT_EQ(TextAt("OverPanel/victory/gold"), "300");
  EXPECT_FALSE(Shown("OverPanel/victory/twoGet"));
  // The screen closes on a tap only once its hint is up.
  game().Seconds(2.1f);
  EXPECT_TRUE(Shown("OverPanel/hint"));
  Click("OverPanel/bg");
  EXPECT_FALSE(game::UIManager::Get<game::OverPanel>()->IsOpen());
}

}  // namespace
