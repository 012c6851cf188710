#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/data/StaticData.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/rewards/DialPanel.h"
#include "game/panels/rewards/RewardsFixture.h"
#include "game/shell/ADPanel.h"
#include "game/shell/ObjectPool.h"

namespace {

class DialPanelTest : public RewardsTest {
 protected:
  game::DialPanel* Dial() { return game::UIManager::Get<game::DialPanel>(); }

  // Clockwise from the top, where the arrow points or a prize slot sits, about the dial's centre.
  float AngleOf(const std::string& path) {
    // Passing x before y to atan2 measures from the upward axis, clockwise. Negative results are
    // lifted into 0 to 360: a point straight left gives -90, returned as 270.
    const engine::Vec3 c = Dial()->pointer->position();
    const engine::Vec3 p = game().Find(path)->transform().position();
    float deg = std::atan2(p.x - c.x, p.y - c.y) * 180.0f / 3.14159265f;
    return deg < 0 ? deg + 360 : deg;
  }
  int ActiveIcons() {
    // A null sub-pool counts as zero icons, so this can be asked before one exists.
    auto icons = game::ObjectPool::Instance()->GetSubPoolActive("DialItem");
    return icons ? static_cast<int>(icons->size()) : 0;
  }
};

TEST_F(DialPanelTest, EachSpinStopsOverItsPrizeAndPaysIt) {
  Boot({{"Gold", 0}});
  const std::vector<game::DialInfo> rows = game::StaticData::Instance().GetDialInfoList();
  // Asserted, because the loop below indexes the rows 0 to 5.
  ASSERT_EQ(rows.size(), 6u);
  for (int index = 0; index < 6; ++index) {
    Click("GamePanel/dialBtn");
    ASSERT_TRUE(Dial()->IsOpen());
    EXPECT_NEAR(Dial()->pointer->localEulerAngles().z, 180.0f, 0.01f) << "the pointer always starts at 180°";
    EXPECT_TRUE(Shown("DialPanel/turn"));
    EXPECT_FALSE(Shown("DialPanel/gain"));
    const int gold = Player().Gold, smoke = Player().SmokeBallCount, heavy = Player().HeavyBallCount;

    Dial()->StartSpin(index);
    EXPECT_FALSE(Shown("DialPanel/turn")) << "one spin per opening";
    // Slot index 0 takes 1.2 s, each further slot 0.05 s more.
    EXPECT_FLOAT_EQ(game::DialPanel::SpinSeconds(index), 1.2f + 0.05f * static_cast<float>(index));
    // The two waits bracket the stop: slot 0 is still spinning at 1.1 s and must be at rest by
    // 1.25 s.
    game().Seconds(game::DialPanel::SpinSeconds(index) - 0.1f);
    EXPECT_TRUE(Dial()->IsSpinning()) << index;
    EXPECT_EQ(Player().Gold, gold) << "nothing is paid before the dial stops";
    game().Seconds(0.15f);
    ASSERT_FALSE(Dial()->IsSpinning()) << index;

    const game::DialInfo& row = rows[static_cast<size_t>(index)];
    EXPECT_EQ(TextAt("DialPanel/disc/slot" + std::to_string(index) + "/Text"), "x" + std::to_string(row.Num)) << index;
    const float apart = AngleOf("DialPanel/pointer/arrow") - AngleOf("DialPanel/disc/slot" + std::to_string(index));
    // Wraps the difference into -180 to 180, so angles either side of the top count as close.
    // Arrow 359.8 and slot 0.1 differ by 359.7; adding 540 gives 899.7, the remainder is 179.7,
    // and the result is -0.3.
    EXPECT_NEAR(std::fmod(apart + 540.0f, 360.0f) - 180.0f, 0.0f, 0.5f) << index;
    // A row pays one kind of award; the counters it doesn't name are expected to grow by 0.
    EXPECT_EQ(Player().Gold, gold + (row.AwardType == game::AwardType::Gold ? row.Num : 0)) << index;
    EXPECT_EQ(Player().SmokeBallCount, smoke + (row.AwardType == game::AwardType::SmokeBall ? row.Num : 0)) << index;
    EXPECT_EQ(Player().HeavyBallCount, heavy + (row.AwardType == game::AwardType::HeavyBall ? row.Num : 0)) << index;
    EXPECT_EQ(TextAt("DialPanel/goldBar/goldText"), std::to_string(Player().Gold));
    EXPECT_EQ(Saved()["Gold"].get<int>(), Player().Gold);
    // One icon per unit flies to the gold counter and goes back to the pool.
    EXPECT_EQ(ActiveIcons(), row.Num) << index;
    game().Seconds(1.1f);
    EXPECT_EQ(ActiveIcons(), 0) << index;
    Click("DialPanel/exit");
    EXPECT_FALSE(Dial()->IsOpen());
  }
  // A spin counts as a visit of the wheel today.
  EXPECT_TRUE(game::GameData::Instance().GetIsTodao());
}

TEST_F(DialPanelTest, OnlyACompletedVideoSpinsAndAFailureSaysSo) {
  Boot();
  Click("GamePanel/dialBtn");
  struct Case {
    const char* what;
    void (game::RecordingHost::*answer)() const;
    bool adNotice;
  };
  for (const Case c : {Case{"closed", &game::RecordingHost::CloseVideo, false}, Case{"failed", &game::RecordingHost::FailVideo, true}}) {
    game::UIManager::Get<game::ADPanel>()->Close();
    Click("DialPanel/turn");
    EXPECT_EQ(Videos("lottery_video"), 1) << c.what;
    (host->*c.answer)();
    game().Frames(1);
    EXPECT_FALSE(Dial()->IsSpinning()) << c.what;
    EXPECT_TRUE(Shown("DialPanel/turn")) << c.what;
    EXPECT_EQ(game::UIManager::Get<game::ADPanel>()->IsOpen(), c.adNotice) << c.what;
    host->Clear();
  }
  game::UIManager::Get<game::ADPanel>()->Close();
  Click("DialPanel/turn");
  host->CompleteVideo();
  game().Frames(1);
  EXPECT_TRUE(Dial()->IsSpinning());
  EXPECT_FALSE(Shown("DialPanel/turn"));
  game().Seconds(2);
  Click("DialPanel/exit");

  // The home screen has the same dial.
  game::UIManager::Get<game::GamePanel>()->Close();
  game::UIManager::Get<game::HomePanel>()->Show();
  Click("HomePanel/dialBtn");
  EXPECT_TRUE(Dial()->IsOpen());
  EXPECT_TRUE(Shown("DialPanel/turn")) << "a new opening, a new spin";
}

}  // namespace
