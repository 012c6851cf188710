#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/rewards/RewardsFixture.h"
#include "game/panels/rewards/SignPanel.h"

namespace {

using engine::DateTime;
using nlohmann::json;

DateTime May(int day) { return *DateTime::FromParts(2026, 5, day, 10, 0); }

json Days(std::vector<std::string> list) { return json(list); }

std::string SlotPath(int i) { return "SignPanel/Box/groups/day" + std::to_string(i); }

class SignPanelTest : public RewardsTest {
 protected:
  game::SignPanel* Sign() { return game::UIManager::Get<game::SignPanel>(); }
  std::vector<bool> Claimed() { return Player().Day; }
  void Claim(const std::string& path) {
    Click(path);
    host->CompleteVideo();
    game().Frames(1);
  }
};

TEST_F(SignPanelTest, ClaimingOneSlotLeavesTheOthersAndAClaimedSlotStaysClaimed) {
  Boot({{"DayList", Days({"5/6", "5/7", "5/8", "5/9"})}, {"hbTimes", 10}}, May(10));
  EXPECT_EQ(Player().DayList.back(), "5/10") << "the panel's start records today";
  game::UIManager::Get<game::GamePanel>()->UpdateUI();
  EXPECT_TRUE(Shown("GamePanel/signBtn/redPoint"));
  Click("GamePanel/signBtn");
  ASSERT_TRUE(Sign()->IsOpen());
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(TextAt(SlotPath(i) + "/dayNum"), "第" + std::to_string(i + 1) + "天");
    EXPECT_EQ(Shown(SlotPath(i) + "/can"), i < 5) << i;
    EXPECT_EQ(Clickable(SlotPath(i)), i < 5) << i;
  }

  Claim(SlotPath(3));
  EXPECT_EQ(Videos("blood_video"), 1);
  EXPECT_EQ(Claimed(), (std::vector<bool>{false, false, false, true, false, false, false}));
  EXPECT_EQ(Saved()["Day"], json({false, false, false, true, false, false, false}));
  EXPECT_EQ(Player().SignInDay, 1);
  ASSERT_TRUE(game::UIManager::Get<game::HBPanel>()->IsOpen()) << "each claim opens a red packet";
  Click("HBPanel/Open/Box/exitBtn");
  ASSERT_TRUE(Sign()->IsOpen()) << "closing the packet comes back here";
  EXPECT_TRUE(Shown(SlotPath(3) + "/get"));
  EXPECT_FALSE(Shown(SlotPath(3) + "/can"));
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Clickable(SlotPath(i))) << i;

  // A claimed slot cannot be pressed for a second packet.
  host->Clear();
  EXPECT_FALSE(Clickable(SlotPath(3)));
  EXPECT_FALSE(game().Click(SlotPath(3)));
  EXPECT_EQ(Videos("blood_video"), 0);

  // The get button claims the first unclaimed recorded day.
  Claim("SignPanel/Box/getBtn");
  EXPECT_EQ(Claimed(), (std::vector<bool>{true, false, false, true, false, false, false}));
  Click("HBPanel/Open/Box/exitBtn");
  EXPECT_EQ(Player().SignInDay, 2);
}

TEST_F(SignPanelTest, AnEighthDayStartsAFreshCycleAndOnlySevenDaysAreRead) {
  const std::vector<bool> all(7, true);
  const json week = Days({"5/1", "5/2", "5/3", "5/4", "5/5", "5/6", "5/7"});
  struct Case {
    const char* what;
    json days;
    std::vector<bool> claimed;
    std::vector<std::string> daysAfter;
    bool canClaim;
  };
  // A new cycle needs all seven flags set and a date not yet recorded; then the list shrinks to
  // today. With today already listed nothing changes. With slot 5 unclaimed the old cycle goes on,
  // and today is appended as an eighth date that has no slot of its own.
  const Case cases[] = {
      {"all claimed, an eighth day", week, all, {"5/10"}, true},
      {"all claimed, a long list from an older build", Days({"4/1", "4/2", "4/3", "4/4", "4/5", "4/6", "4/7", "4/8", "4/9"}),
       all, {"5/10"}, true},
      {"all claimed, today already recorded", Days({"5/4", "5/5", "5/6", "5/7", "5/8", "5/9", "5/10"}), all,
       {"5/4", "5/5", "5/6", "5/7", "5/8", "5/9", "5/10"}, false},
      {"one left to claim on an eighth day", week, {true, true, true, true, true, false, true},
       {"5/1", "5/2", "5/3", "5/4", "5/5", "5/6", "5/7", "5/10"}, true},
  };
  for (const Case& c : cases) {
    // Each case boots afresh, because today is recorded when the panel starts.
    Boot({{"DayList", c.days}, {"Day", c.claimed}, {"hbTimes", 10}}, May(10));
    EXPECT_EQ(Player().DayList, c.daysAfter) << c.what;
    EXPECT_EQ(game::SignPanel::ContionOnClick(), c.canClaim) << c.what;
    Click("GamePanel/signBtn");
    EXPECT_EQ(Clickable("SignPanel/Box/getBtn"), c.canClaim) << c.what;
    // A single remaining date marks the restarted cycles, where the flags are cleared and only the
    // first slot is open.
    if (c.daysAfter.size() == 1) {
      EXPECT_EQ(Player().Day, std::vector<bool>(7, false)) << c.what;
      EXPECT_TRUE(Clickable(SlotPath(0))) << c.what;
      EXPECT_FALSE(Clickable(SlotPath(1))) << c.what;
    }
    if (!c.canClaim) continue;
    // Read before the claim, which changes the answer. In the last case the first false flag is at
    // index 5.
    const int slot = game::SignPanel::GetAwarld();
    EXPECT_LT(slot, 7) << c.what;
    Claim("SignPanel/Box/getBtn");
    EXPECT_TRUE(Player().Day[static_cast<size_t>(slot)]) << c.what;
    // Each claimable case has just one slot open, so a single claim uses it up.
    EXPECT_FALSE(game::SignPanel::ContionOnClick()) << c.what;
  }
}

}  // namespace
