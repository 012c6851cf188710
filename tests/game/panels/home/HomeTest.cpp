#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/platform/android/HostBridge.h"
#include "engine/ui/Toggle.h"
#include "game/panels/AwardPanel.h"
#include "game/panels/BackHomePanel.h"
#include "game/panels/ExitPanel.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/MainInput.h"
#include "game/panels/PropsPanel.h"
#include "game/panels/SetPanel.h"
#include "game/panels/home/ScreensFixture.h"

namespace {

class HomeTest : public ScreensTest {
 protected:
  void SetUp() override { Boot(false); }
  float TipScale() { return game::UIManager::Get<game::HomePanel>()->modeTip->localScale().x; }
};

TEST_F(HomeTest, LaunchStartsTheBallModeAtOnce) {
  EXPECT_EQ(Bm()->gameType, game::GameType::Ball);
  EXPECT_TRUE(game::UIManager::Get<game::GamePanel>()->IsOpen());
  EXPECT_FALSE(game::UIManager::Get<game::HomePanel>()->IsOpen());
  EXPECT_TRUE(Bm()->cube) << "the first piece waits to be dropped";
  EXPECT_TRUE(engine::Log::Contains("qqms"));
}

TEST_F(HomeTest, LockedModesShowTheirUnlockTipForAboutTwoAndAHalfSeconds) {
  struct Case {
    const char* button;
    std::string tip;
  };
  const std::string mid = "合成<color=#FFF000><size=80>2048</size></color>开启";
  const Case cases[] = {
      {"HomePanel/cubeBtn", "球球模式" + mid + "方块模式"},
      {"HomePanel/classicBtn", "叠方块模式" + mid + "经典模式"},
      {"HomePanel/cubeSZBtn", "弹球模式" + mid + "数字方块模式"},
      {"HomePanel/bounceBtn", "经典模式" + mid + "弹球模式"},
      // Each locked until the mode before it is passed.
      {"HomePanel/dieCubeBtn", "方块模式" + mid + "叠方块模式"},
  };
  for (const Case& c : cases) {
    const std::string button = c.button;
    Player().nowMode = button == "HomePanel/dieCubeBtn" ? 2 : button == "HomePanel/bounceBtn" ? 4 : 1;
    game::UIManager::Get<game::HomePanel>()->Show();
    game().Frames(1);
    Click(c.button);
    game().Seconds(0.6f);
    EXPECT_FLOAT_EQ(TipScale(), 1.0f) << c.button;
    EXPECT_EQ(TextAt("HomePanel/modeTip/Text"), c.tip);
    game().Seconds(1.5f);
    EXPECT_GT(TipScale(), 0.0f) << c.button;
    game().Seconds(0.6f);
    EXPECT_FLOAT_EQ(TipScale(), 0.0f) << c.button;
    EXPECT_TRUE(game::UIManager::Get<game::HomePanel>()->IsOpen()) << c.button;
    EXPECT_EQ(Bm()->gameType, game::GameType::Ball) << c.button;
  }
}

TEST_F(HomeTest, UnlockedModeStartsWithItsHudAndEvent) {
  struct Case {
    const char* button;
    int mode;
    bool props;
    const char* event;
  };
  for (const Case c : {Case{"HomePanel/classicBtn", 4, false, "jd"}, Case{"HomePanel/cubeBtn", 2, true, "fkms"},
                       Case{"HomePanel/cubeSZBtn", 6, true, "szms"}}) {
    Player().nowMode = 6;
    game::UIManager::Get<game::HomePanel>()->Show();
    game::UIManager::Get<game::GamePanel>()->Close();
    game().Frames(1);
    engine::Log::ClearHistory();
    Click(c.button);
    EXPECT_EQ(Bm()->gameType, game::ToGameType(c.mode));
    EXPECT_TRUE(game::UIManager::Get<game::GamePanel>()->IsOpen());
    EXPECT_FALSE(game::UIManager::Get<game::HomePanel>()->IsOpen());
    EXPECT_EQ(Shown("GamePanel/leftProp"), c.props) << c.button;
    EXPECT_TRUE(engine::Log::Contains(c.event)) << c.button;
    game().Frames(30);
  }
}

TEST_F(HomeTest, SettingsSwitchSoundAndVibrationAndKeepTheChoice) {
  Player().IsShake = true;
  Player().IsMucis = true;
  Click("GamePanel/setBtn");
  ASSERT_TRUE(game::UIManager::Get<game::SetPanel>()->IsOpen());
  EXPECT_TRUE(Bm()->isPause) << "opened from the HUD, the field waits";
  const float knob = game::UIManager::Get<game::SetPanel>()->switchImage->localPosition().x;
  const float check = game().Find("SetPanel/Box/music/soundToggle/Checkmark")->transform().localPosition().x;

  Click("SetPanel/Box/vibrate/toggle");
  Click("SetPanel/Box/music/soundToggle");
  EXPECT_FALSE(Player().IsShake);
  EXPECT_FALSE(Player().IsMucis);
  EXPECT_FALSE(Bm()->audioBG->enabled()) << "the music stops at once";
  EXPECT_FLOAT_EQ(game::UIManager::Get<game::SetPanel>()->switchImage->localPosition().x, -knob);
  EXPECT_FALSE(Shown("SetPanel/Box/vibrate/toggle/bg"));
  EXPECT_TRUE(Shown("SetPanel/Box/vibrate/toggle/bg2"));
  EXPECT_TRUE(Shown("SetPanel/Box/music/soundToggle/Background (1)"));
  const nlohmann::json save = game().ReadJson("persistentInfo.json");
  EXPECT_EQ(save["IsShake"], false);
  EXPECT_EQ(save["IsMucis"], false);

  Click("SetPanel/Box/back");
  EXPECT_FALSE(game::UIManager::Get<game::SetPanel>()->IsOpen());
  EXPECT_FALSE(Bm()->isPause);

  // Reopening shows the stored state without moving the knobs again.
  game::UIManager::Get<game::SetPanel>()->Show();
  game().Frames(1);
  EXPECT_FALSE(game::UIManager::Get<game::SetPanel>()->toggle->isOn());
  EXPECT_FALSE(game::UIManager::Get<game::SetPanel>()->soundToggle->isOn());
  EXPECT_FLOAT_EQ(game::UIManager::Get<game::SetPanel>()->switchImage->localPosition().x, -knob);
  EXPECT_FLOAT_EQ(game().Find("SetPanel/Box/music/soundToggle/Checkmark")->transform().localPosition().x, -check);
}

TEST_F(HomeTest, PackTilesShowTheirPropsAndPrice) {
  game::UIManager::Get<game::PropsPanel>()->Show();
  game().Frames(1);
  const auto packs = game::UIManager::Get<game::PropsPanel>()->awardList;
  ASSERT_GE(packs.size(), 3u);
  for (size_t i = 0; i < packs.size() && i < 6; ++i) {
    const game::PropShopInfo& p = packs[i];
    const std::string tile = "PropsPanel/Box/item" + std::to_string(i) + "/";
    const bool both = p.SmokeBallCount > 0 && p.HeavyBallCount > 0;
    EXPECT_EQ(Shown(tile + "single"), !both) << p.Name;
    EXPECT_EQ(Shown(tile + "smokeBallImage"), both) << p.Name;
    if (both) {
      EXPECT_EQ(TextAt(tile + "smokeBallCountText"), std::string("X").append(std::to_string(p.SmokeBallCount)));
      EXPECT_EQ(TextAt(tile + "heavyBallCountText"), std::string("X").append(std::to_string(p.HeavyBallCount)));
    } else {
      const int n = p.HeavyBallCount > 0 ? p.HeavyBallCount : p.SmokeBallCount;
      EXPECT_EQ(TextAt(tile + "singleText"), std::string("X").append(std::to_string(n))) << p.Name;
    }
    EXPECT_EQ(TextAt(tile + "price"), "¥ " + p.Price);
    EXPECT_EQ(TextAt(tile + "name"), p.Name);
  }
}

TEST_F(HomeTest, PacksBoughtWhileTheAwardScreenIsOpenAreShownOneAfterTheOther) {
  game::UIManager::Get<game::PropsPanel>()->Show();
  game().Frames(1);
  const auto packs = game::UIManager::Get<game::PropsPanel>()->awardList;
  const int smoke = Player().SmokeBallCount;
  const int heavy = Player().HeavyBallCount;
  // Off the phone a purchase completes at once.
  Click("PropsPanel/Box/item0/buyBtn0");
  EXPECT_TRUE(game::UIManager::Get<game::AwardPanel>()->IsOpen());
  EXPECT_EQ(game::UIManager::Get<game::AwardPanel>()->smokeBallText->text, std::string("X").append(std::to_string(packs[0].SmokeBallCount)));
  // Two more packs arrive from the host while the award screen is open.
  game::MainInput::MissBuy(std::to_string(packs[1].ID));
  game::MainInput::MissBuy(std::to_string(packs[2].ID));
  game::MainInput::MissBuy("not a pack");
  game::MainInput::MissBuy("9999");
  EXPECT_EQ(Player().SmokeBallCount, smoke + packs[0].SmokeBallCount + packs[1].SmokeBallCount + packs[2].SmokeBallCount);
  EXPECT_EQ(Player().HeavyBallCount, heavy + packs[0].HeavyBallCount + packs[1].HeavyBallCount + packs[2].HeavyBallCount);

  for (size_t next : {1u, 2u}) {
    game::UIManager::Get<game::AwardPanel>()->Close();
    game().Seconds(0.4f);
    EXPECT_FALSE(game::UIManager::Get<game::AwardPanel>()->IsOpen());
    game().Seconds(0.2f);
    ASSERT_TRUE(game::UIManager::Get<game::AwardPanel>()->IsOpen()) << next;
    EXPECT_EQ(game::UIManager::Get<game::AwardPanel>()->shuffleBallText->text, std::string("X").append(std::to_string(packs[next].HeavyBallCount)));
  }
  game::UIManager::Get<game::AwardPanel>()->Close();
  game().Seconds(1);
  EXPECT_FALSE(game::UIManager::Get<game::AwardPanel>()->IsOpen()) << "nothing more was queued";
}

// With the phone's host the purchase waits for the payment side.
TEST_F(ScreensTest, PhonePurchaseWaitsForThePaymentReport) {
  game::UIManager::Get<game::PropsPanel>()->Show();
  game().Frames(1);
  const int smoke = Player().SmokeBallCount;
  Click("PropsPanel/Box/item0/buyBtn0");
  EXPECT_EQ(Player().SmokeBallCount, smoke);
  game::HostBridge::Deliver("Canvas/UIRoot/PropsPanel", "BuyCallback");
  EXPECT_EQ(Player().SmokeBallCount, smoke + game::UIManager::Get<game::PropsPanel>()->awardList[0].SmokeBallCount);
}

TEST_F(ScreensTest, BackKeyPausesTheFieldBehindTheQuitQuestionAndNoResumes) {
  ASSERT_FALSE(Bm()->isPause);
  engine::Input::KeyDown(engine::Key::Escape);
  game().Frames(1);  // the start-up object reads the back key
  engine::Input::KeyUp(engine::Key::Escape);
  EXPECT_TRUE(game::UIManager::Get<game::ExitPanel>()->IsOpen());
  EXPECT_TRUE(Bm()->isPause);
  EXPECT_EQ(Interstitials("exit_game"), 1);
  Click("ExitPanel/Box/no");
  EXPECT_FALSE(game::UIManager::Get<game::ExitPanel>()->IsOpen());
  EXPECT_FALSE(Bm()->isPause);
}

TEST_F(ScreensTest, GoingHomeClearsTheFieldAndStayingShowsTheContinueAd) {
  Click("GamePanel/homeBtn");
  ASSERT_TRUE(game::UIManager::Get<game::BackHomePanel>()->IsOpen());
  Click("BackHomePanel/Box/noBtn");
  EXPECT_EQ(Interstitials("continue"), 1);
  EXPECT_TRUE(game::UIManager::Get<game::GamePanel>()->IsOpen());

  Click("GamePanel/homeBtn");
  Click("BackHomePanel/Box/sureBtn");
  game().Frames(2);
  EXPECT_EQ(Interstitials("home"), 1);
  EXPECT_FALSE(game::UIManager::Get<game::BackHomePanel>()->IsOpen());
  EXPECT_TRUE(game::UIManager::Get<game::HomePanel>()->IsOpen());
  EXPECT_FALSE(game::UIManager::Get<game::GamePanel>()->IsOpen());
}

}  // namespace
