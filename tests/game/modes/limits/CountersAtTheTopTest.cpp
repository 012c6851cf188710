// A save with every counter at the top of int's range, played a few moves in each mode: the load brings
// each counter into what play reaches, and no sum on the way overflows (the sanitizer build stops at the
// first that would).
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/input/Input.h"
#include "game/data/SaveClamp.h"
#include "support/GameHarness.h"

namespace {

// Every whole-number counter a save carries, per mode record and for the player, and the stacking
// mode's own record.
const char* const kModeCounters[] = {"Exp", "Grade", "BestLevel", "Level", "Score", "BestScore", "TaskID", "isFinshNum", "key"};
const char* const kPlayerCounters[] = {"Gold", "SmokeBallCount", "HeavyBallCount", "RollbackPropCount", "BounceBallCount",
                                       "TurntableNum", "colorBall", "lastColorBall", "AllCaiShenNum", "DayCaishen",
                                       "hbTimes", "mergeBall", "todayLevel", "threeLevelDay"};
const char* const kModes[] = {"BallInfo", "CubeInfo", "CubeSZInfo", "ClassicInfo", "BounceInfo"};
const char* const kStackingCounters[] = {"Level", "Keynum", "Taskid", "Taskcomplect"};

struct Mode {
  int type;
  const char* button;
  engine::Key move;  // what plays a move: a drop, a shot, a slide
};

class CountersAtTheTop : public ::testing::TestWithParam<Mode> {};

void Press(testing_support::GameHarness& game, engine::Key k) {
  engine::Input::KeyDown(k);
  game.Frames(1);
  engine::Input::KeyUp(k);
  game.Frames(1);
}

TEST_P(CountersAtTheTop, LoadBringsThemIntoPlayAndMovesDoNotOverflow) {
  const Mode mode = GetParam();
  testing_support::GameHarness game;
  // A player past the newcomer screens, with today's daily refresh done.
  const std::string today = engine::DateTime::Now().Date().ToGeneral();
  nlohmann::json save = {{"FileVersion", 2.5}, {"nowMode", 6}, {"isFristJoinP", false}, {"isFristJoin", false},
                         {"DividendData", today}, {"FenHongRiQI", today}};
  for (const char* c : kPlayerCounters) save[c] = INT_MAX;
  for (const char* m : kModes) {
    for (const char* c : kModeCounters) save[m][c] = INT_MAX;
  }
  std::ofstream(game.dataDir() / "persistentInfo.json") << save.dump();
  nlohmann::json stacking = {{"IsFirst", 6}, {"Coin", 3.0e38}, {"Score", 3.0e38}};
  for (const char* c : kStackingCounters) stacking[c] = INT_MAX;
  std::ofstream(game.dataDir() / "MergePlayerData.json") << stacking.dump();

  game.Restart();
  game.LoadMain();
  game.Seconds(3);
  std::string error;
  ASSERT_TRUE(game.Click("GamePanel/homeBtn", &error)) << error;
  ASSERT_TRUE(game.Click("BackHomePanel/Box/sureBtn", &error)) << error;
  game.Seconds(0.5f);
  ASSERT_TRUE(game.Click(std::string("HomePanel/") + mode.button, &error)) << error;
  game.Seconds(1.5f);
  for (int i = 0; i < 12; ++i) {
    Press(game, mode.move);
    game.Seconds(0.6f);
  }

  const nlohmann::json now = game.ReadJson("persistentInfo.json");
  ASSERT_TRUE(now.is_object());
  for (const char* m : kModes) {
    EXPECT_LE(now[m]["Level"].get<long long>(), game::SaveClamp::kMaxPieceLevel + 1LL) << m;
    EXPECT_LE(now[m]["BestLevel"].get<long long>(), game::SaveClamp::kMaxPieceLevel + 1LL) << m;
    for (const char* c : kModeCounters) EXPECT_GE(now[m][c].get<long long>(), 0) << m << "." << c << ": no wrapped negative";
  }
  for (const char* c : kPlayerCounters) EXPECT_GE(now[c].get<long long>(), 0) << c;
  if (mode.type == 3) {
    const nlohmann::json merge = game.ReadJson("MergePlayerData.json");
    ASSERT_TRUE(merge.is_object());
    EXPECT_LE(merge["Level"].get<long long>(), 1000001);
    EXPECT_GE(merge["Level"].get<long long>(), 1);
  } else {
    const char* record = kModes[mode.type == 6 ? 2 : mode.type == 4 ? 3 : mode.type == 5 ? 4 : mode.type - 1];
    EXPECT_FALSE(now[record]["CubeDataList"].empty()) << record << ": the moves were played and saved";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, CountersAtTheTop,
                         ::testing::Values(Mode{1, "qiuBtn", engine::Key::Space}, Mode{2, "cubeBtn", engine::Key::Space},
                                           Mode{3, "dieCubeBtn", engine::Key::Space},
                                           Mode{4, "classicBtn", engine::Key::Left},
                                           Mode{5, "bounceBtn", engine::Key::Space},
                                           Mode{6, "cubeSZBtn", engine::Key::Space}),
                         [](const ::testing::TestParamInfo<Mode>& param) { return std::string(param.param.button); });

}  // namespace
