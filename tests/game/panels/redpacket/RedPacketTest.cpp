#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/HBRainBtn.h"
#include "game/platform/android/RecordingHost.h"
#include "game/panels/HBRedPanel.h"
#include "game/panels/RedPacketPanel.h"
#include "game/panels/UpgradePanel.h"
#include "game/panels/home/ScreensFixture.h"
#include "game/panels/treasure/TreasurePage.h"
#include "support/RecordEdit.h"
#include "game/shell/UIManager.h"

namespace {

// Rounds to two decimals as the panels' texts do, so 1.5 becomes "1.50" and can be compared as a
// string.
std::string Money(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

class RedPacketTest : public ScreensTest {
 protected:
  game::HBPanel* Hb() { return game::UIManager::Get<game::HBPanel>(); }
};

TEST_F(RedPacketTest, NewcomersFirstPacketIsExactly888AndOpensWithoutAVideo) {
  Player().isFristJoin = true;
  Player().Hb = 0;
  int actions = 0;
  Hb()->Show("goal_hb_video", "", true, false, true, "level_up", [&] { ++actions; }, nullptr, 0);
  ASSERT_TRUE(Hb()->IsOpen());
  game().Seconds(3);
  EXPECT_FALSE(Shown("HBPanel/closePanel/closeBtn")) << "a newcomer must open the packet";
  EXPECT_EQ(Hb()->fontimg->sprite, Hb()->newPeopleRed);

  Click("HBPanel/closePanel/openBtn");
  EXPECT_EQ(host->Count("showRwAd"), 0);
  // Credits are kept in single precision, so the balance is 8.88 to the cent.
  EXPECT_NEAR(Player().Hb, 8.88, 1e-6);
  EXPECT_FALSE(Player().isFristJoin);
  EXPECT_EQ(TextAt("HBPanel/Open/Box/getMoney"), "8.88");
  EXPECT_EQ(TextAt("HBPanel/Open/Box/nowMoney"), "8.88元");
  EXPECT_EQ(TextAt("HBPanel/Open/Box/lastText"), "再赚取91.12可提现");
  EXPECT_EQ(game().ReadJson("persistentInfo.json")["isFristJoin"], false);

  Click("HBPanel/Open/Box/exitBtn");
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(host->Count("showIntAd"), 0) << "the goal packet never shows an interstitial on close";
  EXPECT_FALSE(Hb()->IsOpen());
  EXPECT_TRUE(game::UIManager::Get<game::GamePanel>()->IsOpen());
}

TEST_F(RedPacketTest, ClosedPacketOpensOnlyWhenItsVideoCompletes) {
  Player().isFristJoin = false;
  Hb()->Show("goal_hb_video", "", true, false, true, "level_up", nullptr, nullptr, 0);
  EXPECT_FALSE(Shown("HBPanel/closePanel/closeBtn"));
  game().Seconds(2.1f);
  EXPECT_TRUE(Shown("HBPanel/closePanel/closeBtn")) << "the way out appears late";
  const double before = Player().Hb;
  Click("HBPanel/closePanel/openBtn");
  ASSERT_EQ(host->Count("showRwAd"), 1);
  // A video closed early leaves both the balance and the closed packet as they were, so the same
  // button can be pressed again below.
  host->CloseVideo();
  game().Frames(1);
  EXPECT_DOUBLE_EQ(Player().Hb, before);
  EXPECT_TRUE(Shown("HBPanel/closePanel"));
  Click("HBPanel/closePanel/openBtn");
  host->CompleteVideo();
  game().Frames(1);
  EXPECT_GT(Player().Hb, before);
  EXPECT_TRUE(Shown("HBPanel/Open"));
  const game::HostCall* event = host->Last("umengOnEvent");
  ASSERT_TRUE(event);
  EXPECT_EQ(std::get<std::string>(event->args[0]), "packet");
}

TEST_F(RedPacketTest, RefusesToOpenOverTheUpgradeOrTreasureScreenAndItsActionNeverRuns) {
  game::BasePanel* page = game::UIManager::Get<game::TreasurePage>();
  ASSERT_TRUE(page);
  struct Case {
    const char* over;
    game::BasePanel* panel;
  };
  for (const Case c : {Case{"UpgradePanel", game::UIManager::Get<game::UpgradePanel>()}, Case{"TreasurePage", page}}) {
    c.panel->Show();
    int actions = 0;
    Hb()->Show("", "hcq_hb_double_video", false, true, false, "", [&] { ++actions; }, nullptr, 0);
    EXPECT_FALSE(Hb()->IsOpen()) << c.over;
    c.panel->Close();
    game().Seconds(3);
    EXPECT_EQ(actions, 0) << c.over;
    EXPECT_FALSE(Hb()->IsOpen()) << c.over;
  }
}

TEST_F(RedPacketTest, DoubledPacketCreditsTheSameAmountTwice) {
  struct Case {
    int hbTimes;
    bool doubles;
  };
  // One value for each outcome: hbTimes of 10 brings the offer to double, 3 does not.
  for (const Case c : {Case{10, true}, Case{3, false}}) {
    Player().isFristJoin = false;
    Player().hbTimes = c.hbTimes;
    Player().Hb = 1;
    Hb()->Show("", "hcq_hb_double_video", false, true, false, "", nullptr, nullptr, 0);
    // Show has already credited this packet, so the amount is what the balance gained over the 1
    // set above.
    const double amount = Player().Hb - 1;
    EXPECT_EQ(TextAt("HBPanel/Open/Box/getMoney"), Money(amount));
    EXPECT_EQ(Shown("HBPanel/Open/Box/doubleBtn"), c.doubles) << c.hbTimes;
    // With a double on offer the exit comes late; without, at once.
    EXPECT_EQ(Shown("HBPanel/Open/Box/exitBtn"), !c.doubles) << c.hbTimes;
    game().Seconds(1.6f);
    EXPECT_TRUE(Shown("HBPanel/Open/Box/exitBtn"));
    if (c.doubles) {
      Click("HBPanel/Open/Box/doubleBtn");
      host->CompleteVideo();
      game().Frames(1);
      // The second credit equals the first: with an amount of 0.30 the balance goes from 1 to 1.30
      // and then 1.60, while the packet's own text reads 0.60.
      EXPECT_NEAR(Player().Hb, 1 + 2 * amount, 1e-6);
      EXPECT_EQ(TextAt("HBPanel/Open/Box/getMoney"), Money(amount * 2));
      EXPECT_EQ(TextAt("HBPanel/Open/Box/nowMoney"), Money(Player().Hb) + "元");
      EXPECT_FALSE(Shown("HBPanel/Open/Box/doubleBtn"));
    }
    Click("HBPanel/Open/Box/exitBtn");
    EXPECT_FALSE(Hb()->IsOpen());
  }
}

TEST_F(RedPacketTest, InterstitialRuleFollowsTheServersStartGradeAndInterval) {
  struct Case {
    const char* reply;
    int level;
    bool shows;
  };
  const Case cases[] = {
      {"3#2", 2, false}, {"3#2", 3, true},  {"3#2", 4, false}, {"3#2", 5, true}, {"3#2", 6, false},
      {"3#2", 7, true},  {"3#0", 3, false}, {"x#2", 3, false}, {"", 3, true},
  };
  for (const Case& c : cases) {
    testing_support::EditMode().Level = c.level;
    host->Clear();
    engine::Log::ClearHistory();
    Hb()->Parameter();
    host->AnswerExtraParams(c.reply);
    EXPECT_EQ(Interstitials("hcq"), c.shows ? 1 : 0) << c.reply << " at " << c.level;
    const bool broken = std::string(c.reply) == "3#0" || std::string(c.reply) == "x#2";
    EXPECT_EQ(engine::Log::Contains("胜利插屏异常"), broken) << c.reply;
  }
}

TEST_F(RedPacketTest, RainCountsDownThenRainsForEightSecondsThenOffersADoubledPacket) {
  Player().isFristJoin = false;
  game::HBRedPanel* rain = game::UIManager::Get<game::HBRedPanel>();
  game::HBRainBtn* button = game().Find("GamePanel/HBRainBtn")->GetComponent<game::HBRainBtn>();
  Click("GamePanel/HBRainBtn");
  ASSERT_EQ(host->Count("showRwAd"), 1);
  host->CompleteVideo();
  game().Frames(1);
  ASSERT_TRUE(rain->IsOpen());

  // Countdown images 3, 2, 1, 0 appear at 0.8, 1.8, 2.8 and 3.8 s, each replacing the one before.
  const float at[] = {0.8f, 1.8f, 2.8f, 3.8f};
  float t = 1.0f / 60;
  for (int k = 0; k < 4; ++k) {
    const int img = 3 - k;
    game().Seconds(at[k] - 0.05f - t);
    EXPECT_FALSE(rain->numimg[img]->activeSelf()) << img;
    game().Seconds(0.1f);
    EXPECT_TRUE(rain->numimg[img]->activeSelf()) << img;
    if (img < 3) {
      EXPECT_FALSE(rain->numimg[img + 1]->activeSelf()) << img;
    }
    t = at[k] + 0.05f;
  }
  game().Seconds(4.75f - t);
  EXPECT_FALSE(rain->gamePage->activeSelf());
  game().Seconds(0.1f);
  ASSERT_TRUE(rain->gamePage->activeSelf()) << "the rain starts at 4.8 s";
  EXPECT_EQ(TextAt("HBRedPanel/gamePage/time"), "倒计时8秒");

  game().Seconds(1);
  ASSERT_GT(rain->hbs->childCount(), 1);
  // Catch one falling packet.
  engine::GameObject* packet = &rain->hbs->GetChild(1)->gameObject();
  packet->GetComponent<engine::Button>()->onClick.Invoke();
  packet->GetComponent<engine::Button>()->onClick.Invoke();
  game().Frames(1);
  EXPECT_EQ(rain->getHbNum, 1) << "a packet is caught once";
  EXPECT_EQ(TextAt("HBRedPanel/gamePage/count"), "已经接到1个红包");

  game().Seconds(6.8f);
  EXPECT_TRUE(rain->IsOpen()) << "still raining just before 8 s";
  EXPECT_FALSE(Hb()->IsOpen());
  game().Seconds(0.3f);
  EXPECT_FALSE(rain->IsOpen());
  ASSERT_TRUE(Hb()->IsOpen());
  EXPECT_EQ(Hb()->doublePoint, "hby_double_video");
  EXPECT_TRUE(Shown("HBPanel/Open"));
  game().Frames(1);
  EXPECT_EQ(rain->hbs->childCount(), 1) << "only the template is left";

  // Closing the packet starts the button's cool-down; a tap meanwhile does nothing.
  game().Seconds(2);
  Click("HBPanel/Open/Box/exitBtn");
  game().Frames(1);
  EXPECT_TRUE(button->begin);
  EXPECT_EQ(TextAt("GamePanel/HBRainBtn/BG/time"), "00:02:30");
  EXPECT_TRUE(Shown("GamePanel/HBRainBtn/BG"));
  host->Clear();
  Click("GamePanel/HBRainBtn");
  EXPECT_EQ(host->Count("showRwAd"), 0);
  button->HBRainNum = 0.5f;
  game().Seconds(0.6f);
  EXPECT_FALSE(button->begin);
  EXPECT_FALSE(Shown("GamePanel/HBRainBtn/BG"));
  EXPECT_TRUE(Shown("GamePanel/HBRainBtn/redPoint"));
}

TEST(RainClock, ShowsHoursMinutesAndSeconds) {
  engine::World::ResetForTests();
  EXPECT_EQ(game::HBRainBtn::Clock(150), "00:02:30");
  EXPECT_EQ(game::HBRainBtn::Clock(0), "00:00:00");
  // 10000 s is 2 x 3600 + 46 x 60 + 40.
  EXPECT_EQ(game::HBRainBtn::Clock(10000), "02:46:40");
}

TEST_F(RedPacketTest, WalletAwardsByBalanceBandsAndKeepsItsOwnSettings) {
  struct Case {
    float sum;
    float lo, hi;
  };
  for (const Case c : {Case{0, 1, 1.8f}, Case{5, 0.5f, 0.8f}, Case{11, 0.15f, 0.35f}, Case{18.9f, 0.03f, 0.08f},
                       Case{19.6f, 0.01f, 0.02f}}) {
    for (int i = 0; i < 20; ++i) {
      const float g = game::RedPacketPanel::DrawAward(c.sum);
      EXPECT_GE(g, c.lo) << c.sum;
      EXPECT_LE(g, c.hi) << c.sum;
    }
  }
  game::RedPacketPanel* wallet = game::UIManager::Get<game::RedPacketPanel>();
  ASSERT_TRUE(wallet);
  wallet->Show();
  EXPECT_TRUE(wallet->isLook);
  Click("RedPacketPanel/StartPanel/ling");
  Click("RedPacketPanel/hint/Box/open");
  const float gold = wallet->gold;
  EXPECT_NEAR(wallet->sum, gold, 1e-5);
  EXPECT_EQ(TextAt("RedPacketPanel/awardPanel/Box/awardText"), Money(gold) + "元");
  Click("RedPacketPanel/awardPanel/Box/doubleOpen");
  // The double is the video's reward: nothing is paid until the video has played to its end.
  game::RecordingHost& host = game::RecordingHost::Install();
  Click("RedPacketPanel/showAdPanel/Box/take");
  ASSERT_EQ(host.Count("showRwAd"), 1);
  game().Frames(1);
  EXPECT_NEAR(wallet->sum, gold, 1e-5);
  host.CompleteVideo();
  game().Frames(1);
  EXPECT_NEAR(wallet->sum, 2 * gold, 1e-5);
  EXPECT_EQ(TextAt("RedPacketPanel/awardPanel/Box/awardText"), Money(2 * gold) + "元");
  EXPECT_NEAR(engine::Prefs::GetFloat("sum"), 2 * gold, 1e-5);

  // Past 19.5 yuan the video offer stops, and that is stored negated.
  wallet->AddGold(19.0f);
  EXPECT_FALSE(wallet->isLook);
  EXPECT_EQ(engine::Prefs::GetInt("isLook"), 1);

  // Selecting an amount whitens it and gives the last one its own colour back.
  Click("RedPacketPanel/awardPanel/Box/awardClose");
  Click("RedPacketPanel/hint/Box/close");
  Click("RedPacketPanel/StartPanel/ti");
  EXPECT_TRUE(Shown("RedPacketPanel/bringGo/Box/item0/select"));
  Click("RedPacketPanel/bringGo/Box/item2");
  EXPECT_FALSE(Shown("RedPacketPanel/bringGo/Box/item0/select"));
  EXPECT_TRUE(Shown("RedPacketPanel/bringGo/Box/item2/select"));
  EXPECT_EQ(TextAt("RedPacketPanel/bringGo/Box/num2"), Money(wallet->sum) + "元");
}

}  // namespace
