#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/rewards/RewardsFixture.h"
#include "game/panels/rewards/SignInItem.h"
#include "game/panels/rewards/SignInPanel.h"

namespace {

using engine::DateTime;
using nlohmann::json;

DateTime Day(int month, int day) { return *DateTime::FromParts(2026, month, day, 10, 0); }

std::string ItemPath(int i) { return "SignInPanel/Box/items/item" + std::to_string(i); }

class SignInPanelTest : public RewardsTest {
 protected:
  game::SignInPanel* Calendar() { return game::UIManager::Get<game::SignInPanel>(); }
  void OpenFromHome() {
    game::UIManager::Get<game::GamePanel>()->Close();
    game::UIManager::Get<game::HomePanel>()->Show();
    Click("HomePanel/calendarBtn");
    ASSERT_TRUE(Calendar()->IsOpen());
  }
  void Double() {
    Click("SignInPanel/Box/get");
    host->CompleteVideo();
    game().Frames(1);
  }
  struct Purse {
    int gold, smoke, heavy;
  };
  static Purse Now() { return {Player().Gold, Player().SmokeBallCount, Player().HeavyBallCount}; }
};

TEST_F(SignInPanelTest, SignsInOnceADayAndTheVideoDoublesTheFirstReward) {
  // The last sign-in is dated the day before the pinned clock, so today is still open; the omitted
  // SignInDay starts at 0, which makes item 0 the current one.
  Boot({{"SignInDate", Day(5, 9).ToGeneral()}, {"Gold", 0}}, Day(5, 10));
  OpenFromHome();
  EXPECT_EQ(TextAt(ItemPath(0) + "/day"), "第1天");
  EXPECT_EQ(TextAt(ItemPath(6) + "/day"), "第7天");
  EXPECT_TRUE(Shown(ItemPath(0) + "/sameDay"));
  EXPECT_TRUE(Shown(ItemPath(0) + "/award1"));
  EXPECT_FALSE(Shown(ItemPath(0) + "/award2"));
  EXPECT_EQ(TextAt(ItemPath(0) + "/award1/Num0"), "x100") << "the day's rewards from the sign-in table";
  EXPECT_TRUE(Clickable("SignInPanel/Box/signIn"));

  // Day 1 pays 100 gold and a smoke ball.
  Click("SignInPanel/Box/signIn");
  EXPECT_EQ(Player().Gold, 100);
  EXPECT_EQ(Player().SmokeBallCount, 1);
  EXPECT_EQ(Player().SignInDay, 1);
  EXPECT_TRUE(Shown(ItemPath(0) + "/select"));
  EXPECT_FALSE(Clickable("SignInPanel/Box/signIn"));
  EXPECT_TRUE(Clickable("SignInPanel/Box/get")) << "the double is still on offer";
  EXPECT_EQ(Saved()["SignInDay"].get<int>(), 1);

  Double();
  EXPECT_EQ(Videos("blood_video"), 1);
  EXPECT_EQ(Player().Gold, 200) << "the first reward once more";
  // Doubling repeats the first reward only, so the smoke ball of day 1 stays at one while gold
  // goes from 100 to 200.
  EXPECT_EQ(Player().SmokeBallCount, 1);
  EXPECT_TRUE(Player().IsDoubleGet);
  EXPECT_FALSE(Clickable("SignInPanel/Box/get"));

  // A month later on the same day of the month is another day.
  DateTime::SetNowForTests(Day(6, 10));
  Click("SignInPanel/Box/close");
  OpenFromHome();
  EXPECT_TRUE(Clickable("SignInPanel/Box/signIn"));
  EXPECT_TRUE(Shown(ItemPath(1) + "/sameDay"));
  Click("SignInPanel/Box/signIn");
  // Day 2 adds one smoke ball (1 to 2) and 100 gold (200 to 300).
  EXPECT_EQ(Player().SmokeBallCount, 2);
  EXPECT_EQ(Player().Gold, 300);

  // Doubling on a day not yet signed signs in first, then doubles that day's first reward.
  DateTime::SetNowForTests(Day(6, 11));
  Calendar()->Show();
  const Purse before = Now();
  Double();
  EXPECT_EQ(Player().Gold, before.gold + 400) << "day 3: 200 gold, twice";
  // One heavy ball, not two: the sign-in pays it and the double leaves the second reward alone.
  EXPECT_EQ(Player().HeavyBallCount, before.heavy + 1);
  EXPECT_EQ(Player().SignInDay, 3);
  EXPECT_FALSE(Clickable("SignInPanel/Box/signIn"));
  EXPECT_FALSE(Clickable("SignInPanel/Box/get"));
}

TEST_F(SignInPanelTest, DaysOutsideTheTableGrantNothingAndBreakNothing) {
  Boot({{"SignInDate", Day(5, 10).ToGeneral()}, {"SignInDay", 7}, {"Gold", 0}}, Day(5, 10));
  OpenFromHome();
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(Shown(ItemPath(i) + "/select")) << i;
  // Signed today at day 7: the double uses day 7's row.
  Double();
  // The save already counts as signed today, so these 500 come from the double alone.
  EXPECT_EQ(Player().Gold, 500);
  EXPECT_TRUE(Player().IsDoubleGet);

  // Signed today with the calendar back at day 0: there is no row before it.
  Player().SignInDay = 0;
  Player().IsDoubleGet = false;
  // Emptied so that the message found below must come from this call.
  engine::Log::ClearHistory();
  const int gold = Player().Gold;
  // Called directly, so the refusal is tested in the method itself and not through the button's
  // state.
  Calendar()->DoubleRewarded();
  EXPECT_TRUE(engine::Log::Contains("没有找到对应签到信息"));
  EXPECT_EQ(Player().Gold, gold);

  // Later cycles show and pay only the first reward.
  DateTime::SetNowForTests(Day(5, 11));
  Player().IsSignInRinne = true;
  Player().SignInDay = 0;
  // The same day 1 row gave 100 gold and a smoke ball in the first cycle; with IsSignInRinne set,
  // only the gold arrives.
  Calendar()->SignIn();
  EXPECT_EQ(Player().Gold, gold + 100);
  EXPECT_EQ(Player().SmokeBallCount, 0);
}

}  // namespace
