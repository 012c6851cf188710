#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Application.h"
#include "engine/storage/SaveWriter.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/platform/android/HostBridge.h"
#include "game/platform/android/RecordingHost.h"
#include "game/platform/android/StartupRequests.h"
#include "game/platform/android/Statistics.h"
#include "game/shell/TimerSystem.h"
#include "support/TempDir.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;

namespace {

// A fresh game with the shipped tables and an empty data folder that survives a restart.
class WithSave : public testing_support::GameTest {
 protected:
  void SetUp() override {
    Launch();
  }
  // Starts the game again on the same data folder.
  void Launch() {
    testing_support::GameTest::ResetGlobals();
    engine::Resources::SetAssetsDir(NM_ASSETS_DIR);
    engine::Application::SetPersistentDataPath(dir);
    engine::Log::ClearHistory();
    game::TimerSystem::Create();  // as the loading screen makes it before the save is read
    game::StaticData::Instance().InitInfo();
  }
  nlohmann::json Saved() const {
    engine::SaveWriter::Flush();
    std::ifstream in(dir / "persistentInfo.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str());
  }
  // Where each text first appears among the log lines, -1 when it never does.
  static std::vector<int> LinePositions(const std::vector<std::string>& texts) {
    const auto lines = engine::Log::Lines();
    std::vector<int> out;
    for (const auto& t : texts) {
      int at = -1;
      for (size_t i = 0; i < lines.size() && at < 0; ++i) {
        if (lines[i].find(t) != std::string::npos) at = static_cast<int>(i);
      }
      out.push_back(at);
    }
    return out;
  }
  static std::vector<std::string> EventCalls(const game::RecordingHost& host) {
    std::vector<std::string> out;
    for (const auto& c : host.calls()) {
      if (c.method == "umengOnEvent") out.push_back(game::HostBridge::Describe(c.method, c.args));
    }
    return out;
  }

  // Must stay above dir, which is initialised from it: members are built in the order they are
  // declared.
  testing_support::TempDir temp{"nm-host"};
  fs::path dir = temp.path();
};

TEST_F(WithSave, StartupRequestsInOrderFirstLaunchThenLater) {
  struct Expected {
    const char* ad;
    const char* absent;
  };
  // Each launch has one ad call that must appear and one that must not, and the two swap places on
  // the second launch.
  const Expected launches[] = {{"host call: MoNiChapin()", "host call: showSplash()"},
                             {"host call: showSplash()", "host call: MoNiChapin()"}};
  for (int n = 0; n < 2; ++n) {
    // SetUp has already made the first launch, so a restart is needed for the second round only.
    if (n > 0) Launch();
    game::StartupRequests::Run();
    const auto at = LinePositions(
        {launches[n].ad, "host call: showBanner()", "WeChatContral初始化", "host call: hbCoin(1, \"HB1\", 10)"});
    for (size_t i = 0; i < at.size(); ++i) {
      // Checked before the comparison, since a missing line is -1 and would otherwise pass as
      // coming before its successor.
      ASSERT_GE(at[i], 0) << "launch " << n << " step " << i;
      if (i > 0) {
        EXPECT_LT(at[i - 1], at[i]) << "launch " << n << " step " << i;
      }
    }
    EXPECT_FALSE(engine::Log::Contains(launches[n].absent)) << "launch " << n;
    // A key absent from the file would read as null, which is not equal to false, so this also
    // proves that the flag was written.
    EXPECT_EQ(Saved()["isFristJoinP"], false);
  }
}

TEST_F(WithSave, FirstTimeEventsGoOutOnceEveryTimeEventsAlways) {
  struct Case {
    const char* flag;
    const char* every;
    std::vector<std::string> firstUse;
  };
  // The third field holds what the very first use sends. With withdrawp that is two events, with
  // daily_p its own, and with iron_p just the one sent on every use.
  const std::vector<Case> cases = {
      {"withdrawp", "withdrawu", {"umengOnEvent(\"withdrawp\")", "umengOnEvent(\"withdrawu\")"}},
      {"daily_p", nullptr, {"umengOnEvent(\"daily_p\")"}},
      {"iron_p", "iron_u", {"umengOnEvent(\"iron_u\")"}},  // cleared without an event of its own
  };
  for (const auto& c : cases) {
    game::RecordingHost& host = game::RecordingHost::Install();
    ASSERT_EQ(Saved()[c.flag], true) << c.flag;
    for (int use = 0; use < 2; ++use) {
      // Cleared before each use, so the expected list covers a single use.
      host.Clear();
      if (c.every) {
        game::Statistics::SendFirstAndEvery(c.flag, c.every);
      } else {
        EXPECT_EQ(game::Statistics::SendFirst(c.flag), use == 0);
      }
      std::vector<std::string> expected = c.firstUse;
      // From the second use on, the flag's own event is gone: withdrawp leaves just withdrawu, and
      // daily_p leaves an empty list.
      if (use > 0) {
        expected.clear();
        if (c.every) expected.push_back("umengOnEvent(\"" + std::string(c.every) + "\")");
      }
      EXPECT_EQ(EventCalls(host), expected) << c.flag << " use " << use;
      EXPECT_EQ(Saved()[c.flag], false) << c.flag;
    }
  }
  // An unknown name answers false like a flag already used up, so the log line is what tells the
  // two apart.
  EXPECT_FALSE(game::Statistics::SendFirst("nosuch_p"));
  EXPECT_TRUE(engine::Log::Contains("unknown first-time flag nosuch_p"));
}

TEST_F(WithSave, GameDataEventsGoThroughTheAdControl) {
  game::RecordingHost& host = game::RecordingHost::Install();
  game::Statistics::Connect();
  game::GameData& data = game::GameData::Instance();
  data.runningGameType = [] { return game::GameType::Ball; };
  // Read before AddLevel, because the event carries the new level: a level of 4 here must be sent
  // as "5".
  const int level = data.ModelInfo()->Level;
  data.AddLevel();
  EXPECT_EQ(EventCalls(host),
            std::vector<std::string>{"umengOnEvent(\"qqms_level\", \"" + std::to_string(level + 1) + "\")"});
}

}  // namespace
