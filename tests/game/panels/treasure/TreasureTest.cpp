#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/panels/HBPanel.h"
#include "game/panels/UpgradePanel.h"
#include "game/panels/home/ScreensFixture.h"
#include "game/panels/treasure/TreasurePage.h"
#include "game/shell/ADPanel.h"
#include "support/RecordEdit.h"

namespace {

const std::string kChest = "TreasurePage/Box/chests/chest";

class TreasureTest : public ScreensTest {
 protected:
  game::TreasurePage* Page() { return game::UIManager::Get<game::TreasurePage>(); }
  static game::ModelInfo& Mode() { return testing_support::EditMode(); }
  // Opens the page and waits until the chests have hopped into place.
  void Open() {
    Page()->Show();
    ASSERT_TRUE(Page()->IsOpen());
    game().Seconds(2.1f);
  }
  bool Opened(int i) { return Shown(kChest + std::to_string(i) + "/BoxImg"); }
  int OpenedCount() { return Opened(0) + Opened(1) + Opened(2); }
  std::string Label(int i) { return TextAt(kChest + std::to_string(i) + "/BoxImg/num"); }
  int Videos(const std::string& placement) const {
    int n = 0;
    for (const auto& call : host->calls()) {
      const auto* id = call.args.empty() ? nullptr : std::get_if<std::string>(&call.args[0]);
      if (call.method == "showRwAd" && id && *id == placement) ++n;
    }
    return n;
  }
};

TEST_F(TreasureTest, AVisitWithoutVideosOpensExactlyOneChest) {
  Mode().key = 0;
  Open();
  EXPECT_EQ(Mode().key, 1) << "every visit starts with one free key";
  EXPECT_TRUE(Shown("TreasurePage/Box/exitBtn"));
  EXPECT_TRUE(Shown("TreasurePage/Box/openBtn/free"));
  Click(kChest + "1");
  EXPECT_EQ(OpenedCount(), 1);
  EXPECT_TRUE(Opened(1));
  EXPECT_EQ(Mode().key, 0);
  EXPECT_EQ(Videos("key_video"), 0) << "the free chest needs no video";
  EXPECT_FALSE(Shown("TreasurePage/Box/openBtn/free"));
  EXPECT_TRUE(Shown("TreasurePage/Box/openBtn/video"));
  EXPECT_TRUE(Shown(kChest + "0/video"));
  EXPECT_FALSE(Shown(kChest + "1/video"));

  // Every way to another chest asks for a video; none of them completes.
  Click(kChest + "0");
  host->CloseVideo();
  Click("TreasurePage/Box/openBtn");
  host->FailVideo();
  game().Frames(2);
  EXPECT_TRUE(game::UIManager::Get<game::ADPanel>()->IsOpen()) << "a failed video says so";
  game::UIManager::Get<game::ADPanel>()->Close();
  Click("TreasurePage/Box/getKeyButton");
  host->SkipVideo();
  game().Frames(2);
  EXPECT_EQ(Videos("key_video"), 3);
  EXPECT_EQ(OpenedCount(), 1);
  EXPECT_EQ(Mode().key, 0);
  EXPECT_FALSE(Shown("TreasurePage/Box/doubleBtn"));

  Click("TreasurePage/Box/exitBtn");
  EXPECT_FALSE(Page()->IsOpen());
  EXPECT_TRUE(engine::Log::Contains("Close"));
}

TEST_F(TreasureTest, TheDoubleShowsOnlyAfterTheThirdChest) {
  Open();
  EXPECT_FALSE(Shown("TreasurePage/Box/doubleBtn"));
  Click(kChest + "0");
  EXPECT_FALSE(Shown("TreasurePage/Box/doubleBtn"));
  EXPECT_TRUE(Shown("TreasurePage/Box/getKeyButton"));
  for (engine::Toggle* t : Page()->open) EXPECT_FALSE(t->isOn()) << "no key is held";

  // A key by video, spent through the open button on the first chest still closed.
  Click("TreasurePage/Box/getKeyButton");
  host->CompleteVideo();
  game().Frames(1);
  EXPECT_TRUE(Page()->ifAD);
  // The video only hands over the key. The chest stays closed until the key is spent, unlike a tap
  // on a closed chest below, which opens it as soon as the video completes.
  EXPECT_EQ(Mode().key, 1);
  EXPECT_FALSE(Shown("TreasurePage/Box/getKeyButton"));
  for (engine::Toggle* t : Page()->open) EXPECT_TRUE(t->isOn());
  Click("TreasurePage/Box/openBtn");
  EXPECT_TRUE(Opened(1));
  EXPECT_FALSE(Shown("TreasurePage/Box/doubleBtn"));

  // The last chest itself asks for the key and opens when the video completes.
  Click(kChest + "2");
  EXPECT_FALSE(Opened(2));
  host->CompleteVideo();
  game().Frames(1);
  EXPECT_TRUE(Opened(2));
  EXPECT_EQ(OpenedCount(), 3);
  EXPECT_TRUE(Shown("TreasurePage/Box/doubleBtn"));
  EXPECT_FALSE(Shown("TreasurePage/Box/openBtn"));
  EXPECT_FALSE(Shown("TreasurePage/Box/getKeyButton"));
  EXPECT_FALSE(Shown("TreasurePage/Box/keys/key0"));
  // Six prizes remain after three chests. The size is checked again below, since a repeated
  // opening would draw one more.
  EXPECT_EQ(Page()->coinNum.size(), 6u);

  // A late second reply for a chest already open pays nothing more.
  const double hb = Player().Hb;
  const size_t balls = Player().colorBallNum.size();
  const int props = Player().SmokeBallCount + Player().HeavyBallCount;
  // The page numbers its chests 3, 4 and 5, so this is the first chest again. All prize kinds are
  // compared because the prize it would draw is random.
  Page()->OpenChest(3);
  EXPECT_EQ(Page()->coinNum.size(), 6u);
  EXPECT_EQ(Player().Hb, hb);
  EXPECT_EQ(Player().colorBallNum.size(), balls);
  EXPECT_EQ(Player().SmokeBallCount + Player().HeavyBallCount, props);
}

TEST_F(TreasureTest, PrizesAndTheirDouble) {
  struct Case {
    const char* name;
    int value;
  };
  for (const Case c :
       {Case{"props", 500}, Case{"red packets", 50}, Case{"dividend balls", 100}, Case{"dividend balls", 250}}) {
    SCOPED_TRACE(c.name);
    // Drops the calls of the previous case, so that exactly one box_fb_video can be expected in
    // each round.
    host->Clear();
    Open();
    // Filling the whole pool with one value makes the random draw certain. 100 and 250 are
    // separate values that both give dividend balls.
    Page()->coinNum.assign(9, c.value);
    const int smoke = Player().SmokeBallCount;
    const int heavy = Player().HeavyBallCount;
    const double hb = Player().Hb;
    const size_t balls = Player().colorBallNum.size();
    for (int i = 0; i < 3; ++i) {
      Page()->OpenChest(game::TreasurePage::kFirstChest + i);
      // After the free chest each one waits for its key video.
      if (i > 0) {
        // The request made by OpenChest spends nothing yet; the chest opens once the video
        // completes and a frame has run.
        host->CompleteVideo();
        game().Frames(1);
      }
    }
    ASSERT_EQ(OpenedCount(), 3);
    // A prop is one of two balls chosen at random, so only the sum of both counters is known:
    // three chests, three props.
    const int won = Page()->wanNnum + Page()->zhongNum;
    if (c.value == 500) {
      EXPECT_EQ(won, 3);
      EXPECT_EQ(Player().SmokeBallCount, smoke + Page()->wanNnum);
      EXPECT_EQ(Player().HeavyBallCount, heavy + Page()->zhongNum);
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(Label(i) == "万能球" || Label(i) == "跳跳球") << Label(i);
    } else if (c.value == 50) {
      EXPECT_EQ(won, 0);
      EXPECT_GT(Page()->getHB, 0);
      EXPECT_NEAR(Player().Hb, hb + Page()->getHB, 1e-4);
      // The currency sign takes three bytes in UTF-8, and the label must end in exactly those.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(Label(i).substr(Label(i).size() - 3), "元") << Label(i);
    } else {
      EXPECT_EQ(Player().colorBallNum.size(), balls + 3);
      EXPECT_GE(Page()->colorNum, 0);
      EXPECT_LT(Page()->colorNum, 5);
      for (int i = 0; i < 3; ++i) EXPECT_EQ(Label(i), "分红球");
    }

    // Copied before the double is claimed, so the checks below use what the chests gave rather
    // than values the page may have changed since.
    const int wan = Page()->wanNnum;
    const int zhong = Page()->zhongNum;
    const float getHB = Page()->getHB;
    Click("TreasurePage/Box/doubleBtn");
    ASSERT_EQ(Videos("box_fb_video"), 1);
    host->CompleteVideo();
    game().Frames(1);
    // Props are not truly doubled: with 2 of one kind and 1 of the other the player ends with 3
    // and 2 more, and a kind that was not won gains nothing.
    EXPECT_EQ(Player().SmokeBallCount, smoke + wan + (wan > 0 ? 1 : 0)) << "the double adds at most one";
    EXPECT_EQ(Player().HeavyBallCount, heavy + zhong + (zhong > 0 ? 1 : 0)) << "the double adds at most one";
    // Red packets are doubled in full: the chests have already paid getHB once and the double pays
    // it again. The tolerance covers adding a float amount to a double balance.
    EXPECT_NEAR(Player().Hb, hb + 2.0 * getHB, 1e-4);
    EXPECT_FALSE(Page()->IsOpen());
    EXPECT_EQ(game().ReadJson("persistentInfo.json")["SmokeBallCount"], Player().SmokeBallCount);
  }
}

TEST_F(TreasureTest, ADoubleAnsweredTwicePaysOnce) {
  Open();
  Page()->coinNum.assign(9, game::TreasurePage::kRedPacket);
  for (int i = 0; i < 3; ++i) {
    Page()->OpenChest(game::TreasurePage::kFirstChest + i);
    if (i > 0) {
      host->CompleteVideo();
      game().Frames(1);
    }
  }
  // Taken after the chests have paid, so the single further getHB expected below is the double
  // alone.
  const double before = Player().Hb;
  const float getHB = Page()->getHB;
  Click("TreasurePage/Box/doubleBtn");
  // Both clicks come before any answer, and the host then completes twice. Only one of the
  // completions may pay.
  Click("TreasurePage/Box/doubleBtn");
  host->CompleteVideo();
  game().Frames(1);
  host->CompleteVideo();
  game().Frames(1);
  EXPECT_NEAR(Player().Hb, before + getHB, 1e-4);
  EXPECT_FALSE(Page()->IsOpen());
}

TEST_F(TreasureTest, RedPacketLabelIsTheCreditedAmountInYuan) {
  Open();
  Page()->coinNum.assign(9, game::TreasurePage::kRedPacket);
  const double before = Player().Hb;
  Click(kChest + "2");
  const double credited = Player().Hb - before;
  // The label is built from the credited amount at two decimals, so what the player reads matches
  // what was added.
  EXPECT_EQ(Label(2), engine::Format::Fixed(credited, 2) + "元");
  EXPECT_NEAR(Page()->getHB, credited, 1e-5);
}

TEST_F(TreasureTest, OpensOnlyOverAClearScreenAndNotTwice) {
  struct Case {
    const char* over;
    game::BasePanel* panel;
  };
  for (const Case c : {Case{"UpgradePanel", game::UIManager::Get<game::UpgradePanel>()}, Case{"HBPanel", game::UIManager::Get<game::HBPanel>()}}) {
    c.panel->Show();
    Page()->Show();
    EXPECT_FALSE(Page()->IsOpen()) << c.over;
    c.panel->Close();
  }
  Open();
  Click(kChest + "0");
  // Showing an open page again starts no new visit.
  Page()->Show();
  EXPECT_TRUE(Opened(0));
  EXPECT_EQ(Mode().key, 0);
  const game::HostCall* first = host->Last("umengOnEvent");
  ASSERT_TRUE(first);
  Click("TreasurePage/Box/exitBtn");
  // The next visit starts afresh: one key, every chest closed, the way out late again.
  Page()->Show();
  EXPECT_FALSE(Shown("TreasurePage/Box/exitBtn"));
  game().Seconds(2.1f);
  EXPECT_EQ(OpenedCount(), 0);
  EXPECT_EQ(Mode().key, 1);
  EXPECT_EQ(Page()->getHB, 0);
  EXPECT_EQ(Page()->nowBoxIndex, (std::vector<int>{3, 4, 5}));
}

TEST_F(TreasureTest, TheHudsTreasureButtonOpensThePageAndTheRulesOpenAbove) {
  game().Frames(2);
  ASSERT_TRUE(Shown("GamePanel/treasureBtn"));
  Click("GamePanel/treasureBtn");
  EXPECT_TRUE(Page()->IsOpen());
  const game::HostCall* event = host->Last("umengOnEvent");
  ASSERT_TRUE(event);
  EXPECT_EQ(std::get<std::string>(event->args[0]), "box_u");
  EXPECT_FALSE(Player().box_p) << "the first-time event is sent once";
  game().Seconds(2.1f);
  Click("TreasurePage/Box/ruleBtn");
  EXPECT_TRUE(Shown("strategyPanel/Box/backBtn"));
  Click("strategyPanel/Box/backBtn");
  EXPECT_FALSE(Shown("strategyPanel/Box/backBtn"));
  EXPECT_TRUE(Page()->IsOpen());
}

}  // namespace
