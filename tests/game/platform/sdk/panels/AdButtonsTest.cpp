#include <string>

#include "game/panels/GamePanel.h"
#include "game/panels/OverPanel.h"
#include "game/panels/hud/HudFixture.h"
#include "game/platform/sdk/NativeLibrary.h"
#include "game/platform/sdk/recording/RecordingControl.h"

namespace {

// The typedef passed as Fn must fit the named symbol, since the cast is unchecked.
template <class Fn>
Fn Control(const char* name) {
  auto fn = reinterpret_cast<Fn>(qzgame::NativeLibrary::Symbol(name));
  EXPECT_NE(fn, nullptr) << name;
  return fn;
}

}  // namespace

// The game's screens ask the native library whether their placement has a video, here the recording library.
class AdButtonsTest : public HudTest {
 protected:
  void SetUp() override {
    HudTest::SetUp();
    qzgame::NativeLibrary::UseFile(NM_QZGAME_RECORDING);
    Control<Recording_reset_t>("Recording_reset")();
  }
  // The panels go first, so the library is still selected while they are torn down.
  void TearDown() override {
    HudTest::TearDown();
    qzgame::NativeLibrary::Reset();
  }
  static void SetReady(const char* pos, bool ready) {
    Control<Recording_setAdReady_t>("Recording_setAdReady")(pos, ready ? 1 : 0);
  }
  static bool Asked(const std::string& pos) {
    const std::string calls = Control<Recording_calls_t>("Recording_calls")();
    // The closing bracket and newline make the whole placement name match, not just its beginning.
    return calls.find("Qzgame_Ads_isAdReady(" + pos + ")\n") != std::string::npos;
  }
};

TEST_F(AdButtonsTest, LevelEndAdButtonFollowsTheLibrarysAnswer) {
  game::OverPanel& over = *game::UIManager::Get<game::OverPanel>();
  over.Show(false, false);
  game().Seconds(2.1f);
  ASSERT_TRUE(Shown("OverPanel/failure/adBtn"));
  for (bool ready : {false, true, false, true}) {
    SetReady("jxyy_yxxf", ready);
    over.UpdateADBtn();
    game().Frames(1);
    EXPECT_EQ(Shown("OverPanel/failure/adBtn"), ready) << ready;
  }
  EXPECT_TRUE(Asked("jxyy_yxxf"));
  EXPECT_FALSE(Asked("jxyy_hdjb")) << "the level end asks its own placement only";

  int yes = 0;
  int no = 0;
  for (bool ready : {true, false}) {
    SetReady("level_test", ready);
    game::OverPanel::IsAdReady("level_test", [&] { ++yes; }, [&] { ++no; });
    game::OverPanel::IsAdReady("level_test", nullptr, nullptr);  // a missing action is skipped
  }
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
}

TEST_F(AdButtonsTest, HudReadinessIsTheLibrarysAnswer) {
  for (bool ready : {true, false}) {
    SetReady("jxyy_hdjb", ready);
    EXPECT_EQ(game::UIManager::Get<game::GamePanel>()->IsAdReady("jxyy_hdjb"), ready);
  }
}
