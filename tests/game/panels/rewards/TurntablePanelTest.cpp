#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "game/panels/dividend/GetColorBallPanel.h"
#include "game/panels/dividend/GetColorPanel.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/rewards/RewardsFixture.h"
#include "game/panels/rewards/TurntablePanel.h"

namespace {

using engine::DateTime;
using nlohmann::json;

DateTime At(int day, int hour, int minute = 0) { return *DateTime::FromParts(2026, 5, day, hour, minute); }

class TurntablePanelTest : public RewardsTest {
 protected:
  game::TurntablePanel* Wheel() { return game::UIManager::Get<game::TurntablePanel>(); }

  // The angle, clockwise from the top, at which a sector now sits about the wheel's centre.
  float SectorAngle(int sector) {
    // The result stays within -180 to 180, unlike a 0 to 360 bearing, so a sector slightly left of
    // the top reads -0.3 and not 359.7 and can be compared with 0 directly.
    const engine::Vec3 c = Wheel()->turntable->position();
    const engine::Vec3 s = game().Find("TurntablePanel/turntable/sector" + std::to_string(sector))->transform().position();
    float deg = std::atan2(s.x - c.x, s.y - c.y) * 180.0f / 3.14159265f;
    if (deg < -180) deg += 360;
    return deg;
  }
  void ExpectUnderPointer(int sector) { EXPECT_NEAR(SectorAngle(sector), 0.0f, 0.5f) << "sector " << sector; }

  void VideoTurn() {
    Click("TurntablePanel/adGetBtn");
    host->CompleteVideo();
    game().Frames(1);
  }
  // Let the wheel stop and put away the packet it may have opened.
  void LetItStop() {
    game().Seconds(2.1f);
    ASSERT_FALSE(Wheel()->IsTurning());
    if (game::UIManager::Get<game::HBPanel>()->IsOpen()) Click("HBPanel/Open/Box/exitBtn");
  }
};

TEST_F(TurntablePanelTest, RefillsToTenOnANewDayAndOncePerPeriod) {
  Boot({{"ResurgenceTime", At(9, 22).ToGeneral()}, {"TurntableNum", 3}, {"isZeroRest", true}, {"isEighteenRest", true},
        {"DividendData", At(10, 0).ToGeneral()}},
       At(10, 9));
  struct Step {
    const char* what;
    DateTime now;
    int leftBefore;
    int leftAfter;
    bool zero, twelve, eighteen;
    const char* message;  // logged by a period refill, or null
  };
  const Step steps[] = {
      {"first visit of a new day", At(10, 9), 3, 10, true, false, true, nullptr},
      {"same period again", At(10, 10), 4, 4, true, false, true, nullptr},
      {"afternoon", At(10, 13), 2, 10, true, true, false, "大于12点刷新"},
      {"afternoon again", At(10, 17, 59), 6, 6, true, true, false, nullptr},
      {"evening", At(10, 18), 1, 10, false, true, true, "大于18点刷新"},
      {"next morning is a new day", At(11, 8), 0, 10, false, true, true, nullptr},
      {"morning refill after the new-day one", At(11, 9), 5, 10, true, false, true, "大于0点刷新"},
  };
  for (const Step& s : steps) {
    DateTime::SetNowForTests(s.now);
    engine::Log::ClearHistory();
    Player().TurntableNum = s.leftBefore;
    game::GameData::Instance().Save();
    Wheel()->Show();
    EXPECT_EQ(Player().TurntableNum, s.leftAfter) << s.what;
    EXPECT_EQ(TextAt("TurntablePanel/lastTurntableText"), std::to_string(s.leftAfter)) << s.what;
    EXPECT_EQ(Player().isZeroRest, s.zero) << s.what;
    EXPECT_EQ(Player().isTwelveRest, s.twelve) << s.what;
    EXPECT_EQ(Player().isEighteenRest, s.eighteen) << s.what;
    if (s.message) {
      EXPECT_TRUE(engine::Log::Contains(s.message)) << s.what;
    }
    EXPECT_EQ(Saved()["TurntableNum"].get<int>(), s.leftAfter) << s.what;
    Wheel()->Back();
  }
  // The refill's log line keeps the game's own words for a player who reads English.
  engine::Lang::Set(engine::Lang::Id::En, false);
  DateTime::SetNowForTests(At(11, 13));
  engine::Log::ClearHistory();
  Wheel()->Show();
  EXPECT_EQ(Player().TurntableNum, 10);
  EXPECT_TRUE(engine::Log::Contains("大于12点刷新"));
  Wheel()->Back();
  engine::Lang::Set(engine::Lang::Id::Zh, false);

  // The HUD's wheel button wears its red point while turns are left.
  Player().TurntableNum = 0;
  game::UIManager::Get<game::GamePanel>()->UpdateUI();
  EXPECT_FALSE(Shown("GamePanel/TurntableBtn/redPoint"));
  Player().TurntableNum = 2;
  game::UIManager::Get<game::GamePanel>()->UpdateUI();
  EXPECT_TRUE(Shown("GamePanel/TurntableBtn/redPoint"));
  host->Clear();
  Click("GamePanel/TurntableBtn");
  EXPECT_TRUE(Wheel()->IsOpen());
  EXPECT_EQ(host->Count("HideBanner"), 1) << "the wheel hides the banner";
  Wheel()->Back();
  EXPECT_EQ(host->Count("showBanner"), 1) << "and brings it back";
}

TEST_F(TurntablePanelTest, EachTurnStopsWithItsSectorUnderThePointerAndARichPlayerOnlyWinsPackets) {
  Boot({{"Hb", 99.5}, {"hbTimes", 10}, {"luckyp", true}});
  Click("GamePanel/TurntableBtn");
  ASSERT_TRUE(Shown("TurntablePanel/begainBtn")) << "one free turn a day";
  Click("TurntablePanel/begainBtn");
  EXPECT_FALSE(Player().todayFristTurn);
  EXPECT_FALSE(Shown("TurntablePanel/begainBtn"));
  EXPECT_EQ(Events("luckyp"), 1);
  EXPECT_EQ(Events("luckyu"), 1);
  EXPECT_FALSE(Saved()["luckyp"].get<bool>());
  EXPECT_FALSE(Clickable("TurntablePanel/adGetBtn")) << "no second turn while the wheel turns";
  LetItStop();

  for (int i = 0; i < 6; ++i) {
    VideoTurn();
    const int sector = Wheel()->selectNum;
    EXPECT_TRUE(sector == 2 || sector == 5) << "turn " << i << " landed on " << sector;
    LetItStop();
    ExpectUnderPointer(sector);
  }
  EXPECT_EQ(Player().TurntableNum, 3);

  // A colour-ball sector pays before the wheel turns, and also ends under the pointer.
  Player().Hb = 10;
  Wheel()->vedio = {1};
  const int balls = Player().colorBall;
  VideoTurn();
  EXPECT_EQ(Player().colorBall, balls + 1);
  LetItStop();
  ExpectUnderPointer(1);
  EXPECT_FALSE(game::UIManager::Get<game::HBPanel>()->IsOpen());
  // It opens the dividend-ball screen, which adds a second ball (both are paid: one before the turn, one
  // by the screen); the colour-piece screen stays shut. The player closes it to turn again.
  ASSERT_NE(game::UIManager::Get<game::GetColorPanel>(), nullptr);
  EXPECT_TRUE(game::UIManager::Get<game::GetColorPanel>()->IsOpen());
  EXPECT_EQ(Player().colorBall, balls + 2);
  ASSERT_NE(game::UIManager::Get<game::GetColorBallPanel>(), nullptr);
  EXPECT_FALSE(game::UIManager::Get<game::GetColorBallPanel>()->IsOpen());
  game::UIManager::Get<game::GetColorPanel>()->Close();

  // A video that does not complete turns nothing.
  const int left = Player().TurntableNum;
  Click("TurntablePanel/adGetBtn");
  host->FailVideo();
  game().Seconds(2.1f);
  EXPECT_EQ(Player().TurntableNum, left);
}

TEST_F(TurntablePanelTest, TheFifthTurnUnlocksTheBigPacketUntilItIsOpened) {
  Boot({{"turnTimes", 3}, {"hbTimes", 10}});
  Click("GamePanel/TurntableBtn");
  EXPECT_EQ(TextAt("TurntablePanel/giftText"), "抽2次领大奖");
  EXPECT_FALSE(Clickable("TurntablePanel/getGiftBtn"));
  EXPECT_TRUE(Shown("TurntablePanel/getGiftBtn/lock"));

  VideoTurn();
  LetItStop();
  EXPECT_EQ(TextAt("TurntablePanel/giftText"), "抽1次领大奖");
  VideoTurn();
  LetItStop();
  EXPECT_EQ(TextAt("TurntablePanel/giftText"), "礼物可领取");
  EXPECT_TRUE(Clickable("TurntablePanel/getGiftBtn"));
  EXPECT_FALSE(Shown("TurntablePanel/getGiftBtn/lock"));
  for (int i = 0; i < 5; ++i) {
    engine::Toggle* mark = Wheel()->openParent->transform().GetChild(i)->gameObject().GetComponent<engine::Toggle>();
    EXPECT_TRUE(mark->isOn()) << i;
    EXPECT_TRUE(Shown("TurntablePanel/openParent/mark" + std::to_string(i) + "/on")) << i;
    EXPECT_FLOAT_EQ(mark->graphic->fadeAlpha, 1.0f) << "the tick shows " << i;
  }

  // More turns keep the count at five until the packet is taken.
  VideoTurn();
  LetItStop();
  EXPECT_EQ(Player().turnTimes, 5);
  EXPECT_EQ(Saved()["turnTimes"].get<int>(), 5);

  const double before = Player().Hb;
  Click("TurntablePanel/getGiftBtn");
  ASSERT_TRUE(game::UIManager::Get<game::HBPanel>()->IsOpen());
  EXPECT_GT(Player().Hb, before);
  Click("HBPanel/Open/Box/exitBtn");
  EXPECT_EQ(Player().turnTimes, 0);
  EXPECT_EQ(Saved()["turnTimes"].get<int>(), 0);
  EXPECT_EQ(TextAt("TurntablePanel/giftText"), "抽5次领大奖");
  EXPECT_FALSE(Clickable("TurntablePanel/getGiftBtn"));
}

}  // namespace
