// Saves and tables as a hostile file system or a careless hand would leave them: nothing is lost,
// nothing overflows, and a broken table names itself.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <functional>

#include "DataFixture.h"
#include "game/data/ConfigError.h"
#include "support/RecordEdit.h"

using game::ConfigError;
using game::GameData;
using game::PlayerInfo;
using game::StaticData;

namespace {

// Finds the copies set aside next to a file, named after it with ".bad-" and a further part that
// is not checked. The folder is listed in no fixed order, so callers check that there is exactly
// one before using the first.
std::vector<fs::path> Kept(const fs::path& dir, const std::string& name) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind(name + ".bad-", 0) == 0) out.push_back(e.path());
  }
  return out;
}

}  // namespace

TEST_F(DataTest, SaveOfAnotherVersionIsKeptAsideByteForByteBeforeTheReset) {
  // The other saves in these tests carry 2.5. An older, a newer, a huge and a negative number must
  // all be treated alike, as another version.
  const std::string versions[] = {"2.4", "3.0", "1e308", "-0.5"};
  for (const std::string& v : versions) {
    // Each version needs an empty folder, or the copies kept in earlier turns would be counted
    // too.
    SetUp();
    const std::string original = "{\"FileVersion\":" + v + ",\"Gold\":777,\"BallIDList\":[201,205]}\n";
    Write(SavePath(), original);
    GameData& data = StartGame();
    // 100 is the gold of a new record; the 777 from the old save is not carried over.
    EXPECT_EQ(data.PlayerInfo().Gold, 100) << v << ": the reset stays";
    const auto kept = Kept(dir, "persistentInfo.json");
    // Stops the test here if no copy was kept, since kept[0] below would then be out of range.
    ASSERT_EQ(kept.size(), 1u) << v;
    EXPECT_EQ(Read(kept[0]), original) << v;
    EXPECT_TRUE(engine::Log::Contains("存档版本不一样，重新存档")) << v;
    EXPECT_TRUE(engine::Log::Contains("kept as " + kept[0].string())) << v;
    EXPECT_EQ(SaveJson()["Gold"], 100) << v;
    TearDown();
  }
  // Builds the fixture again for the TearDown that gtest runs after the body.
  SetUp();
}

TEST_F(DataTest, OnlyARegularSaveOfSaneSizeIsReadAnythingElseIsKeptAside) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"a FIFO (would block start-up)", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
      {"a link to /dev/zero (endless)", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "x"); }},
      {"nested 100 000 deep", [](const fs::path& p) {
         // The version is the accepted one and the brackets balance, so depth alone is the reason
         // to refuse this save.
         Write(p, "{\"FileVersion\":2.5,\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}");
       }},
      {"a 17 MB file", [](const fs::path& p) {
         // Well-formed JSON of the accepted version, so that nothing but its size can get it
         // refused.
         std::string big = "{\"FileVersion\":2.5,\"DayList\":[";
         while (big.size() < 17u * 1024 * 1024) big += "\"1/1\",";
         big += "\"1/1\"]}";
         Write(p, big);
       }},
  };
  for (const Case& c : cases) {
    SetUp();
    // Has to happen after SetUp has made the folder and before StartGame reads the save.
    c.make(SavePath());
    GameData& data = StartGame();
    EXPECT_EQ(data.PlayerInfo().Gold, 100) << c.what;
    EXPECT_EQ(Kept(dir, "persistentInfo.json").size(), 1u) << c.what;
    // is_regular_file follows links, so a link to /dev/zero left in place would fail here just as
    // a FIFO or a folder would.
    EXPECT_TRUE(fs::is_regular_file(SavePath())) << c.what << ": a new save in its place";
    EXPECT_TRUE(engine::Log::Contains("读档错误")) << c.what;
    TearDown();
  }
  SetUp();
}

TEST_F(DataTest, LoadedMembersAreClampedWithOneLineAndNoRewrite) {
  // The same day as DividendData in the save. On another day the daily refresh would run and save,
  // and the check for an untouched file would fail.
  SetNow(2024, 5, 3);
  const std::string text =
      "{\"FileVersion\":2.5,\"DividendData\":\"2024/5/3 0:00:00\",\"Gold\":-50,\"SmokeBallCount\":-3,\"nowMode\":99,\"SignInDay\":12,"
      "\"SelectBallID\":999,\"SelectSkinID\":301,\"colorBallNum\":[0,4,7,-1],\"turnTimes\":9,"
      "\"BallInfo\":{\"Level\":2,\"Score\":-1,\"key\":-4,\"CubeDataList\":[{\"level\":3},{\"level\":5000}]},"
      "\"rankP\":[{\"ID\":1,\"avatar\":55,\"colorNum\":2}]}\n";
  Write(SavePath(), text);
  GameData& data = StartGame();
  const PlayerInfo& p = data.PlayerInfo();
  EXPECT_EQ(p.Gold, 0);
  EXPECT_EQ(p.SmokeBallCount, 0);
  // A number outside its range moves to the nearest limit: 99 becomes 6 here, and SignInDay goes
  // from 12 to 7.
  EXPECT_EQ(p.nowMode, 6);
  EXPECT_EQ(p.SignInDay, 7);
  EXPECT_EQ(p.SelectBallID, 201) << "an unknown look falls back to the default";
  EXPECT_EQ(p.SelectSkinID, 301);
  // List entries out of range are dropped and not moved to a limit: 7 and -1 disappear, as does
  // the cube of level 5000 below.
  EXPECT_EQ(p.colorBallNum, (std::vector<int>{0, 4}));
  EXPECT_EQ(p.turnTimes, 5);
  EXPECT_EQ(p.BallInfo.Score, 0);
  EXPECT_EQ(p.BallInfo.key, 0);
  EXPECT_EQ(p.BallInfo.Level, 2);
  ASSERT_EQ(p.BallInfo.CubeDataList.size(), 1u);
  EXPECT_EQ(p.BallInfo.CubeDataList[0].level, 3);
  EXPECT_EQ(p.rankP[0].avatar, 19);
  // A byte comparison, so that even a rewrite with the same values in another layout would be
  // noticed.
  EXPECT_EQ(Read(SavePath()), text) << "clamping alone never writes";
  int lines = 0;
  // Adds one for each matching log line. All the changes must share a single line, however many
  // members were out of range.
  for (const std::string& l : engine::Log::Lines()) lines += l.find("save members out of range") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(engine::Log::Contains("nowMode 99 → 6"));
}

TEST_F(DataTest, CountsAtTheTopOfTheRangeSaturateInsteadOfWrapping) {
  Write(SavePath(),
        "{\"FileVersion\":2.5,\"Gold\":2147483647,\"SmokeBallCount\":2147483647,\"HeavyBallCount\":2147483647,"
        "\"RollbackPropCount\":2147483647,\"colorBall\":2147483647,\"mergeBall\":2147483647,\"hbTimes\":2147483647,"
        "\"nowMode\":6,\"DayCaishen\":2147483647,\"AllCaiShenNum\":2147483647,"
        "\"BallInfo\":{\"Score\":2147483647,\"BestScore\":2147483647,\"Exp\":2147483646,\"Grade\":2147483647,"
        "\"Level\":2147483647,\"key\":2147483647,\"TaskID\":2147483647},"
        "\"todayLevel\":2147483647,\"threeLevelDay\":2147483647}\n");
  GameData& data = StartGame();
  const struct {
    const char* what;
    std::function<void()> act;
    std::function<int()> value;
  } cases[] = {
      {"AddGold", [&] { data.AddGold(5); }, [&] { return data.PlayerInfo().Gold; }},
      {"UseGold of a negative price", [&] { data.UseGold(-5); }, [&] { return data.PlayerInfo().Gold; }},
      {"AddSmokeBall", [&] { data.AddSmokeBall(3); }, [&] { return data.PlayerInfo().SmokeBallCount; }},
      {"AddHeavyBall", [&] { data.AddHeavyBall(3); }, [&] { return data.PlayerInfo().HeavyBallCount; }},
      {"AddRollbackProp", [&] { data.AddRollbackProp(3); }, [&] { return data.PlayerInfo().RollbackPropCount; }},
      {"AddColorBall", [&] { data.AddColorBall(); }, [&] { return data.PlayerInfo().colorBall; }},
      {"AddMergeBall", [&] { data.AddMergeBall(); }, [&] { return data.PlayerInfo().mergeBall; }},
      {"AddHBTimes", [&] { data.AddHBTimes(); }, [&] { return data.PlayerInfo().hbTimes; }},
      {"AddScore (score)", [&] { data.AddScore(11); }, [&] { return data.PlayerInfo().BallInfo.Score; }},
      {"AddScore (grade)", [&] { data.AddScore(11); }, [&] { return data.PlayerInfo().BallInfo.Grade; }},
      // The load brings a level down to what play reaches; the counter itself still saturates.
      {"AddLevel", [&] { testing_support::EditRecord().BallInfo.Level = INT_MAX; data.AddLevel(); }, [&] { return data.PlayerInfo().BallInfo.Level; }},
      {"AddKey", [&] { data.AddKey(2); }, [&] { return data.PlayerInfo().BallInfo.key; }},
      {"UpdateTaskID", [&] { data.UpdateTaskID(); }, [&] { return data.PlayerInfo().BallInfo.TaskID; }},
      {"UpdateDividendDate", [&] { data.UpdateDividendDate(); }, [&] { return data.PlayerInfo().DayCaishen; }},
  };
  for (const auto& c : cases) {
    c.act();
    EXPECT_EQ(c.value(), INT_MAX) << c.what;
  }
  EXPECT_GE(SaveJson()["Gold"].get<long long>(), 0) << "no wrapped negative reaches the file";
  EXPECT_EQ(SaveJson()["BallInfo"]["Score"].get<long long>(), INT_MAX);
}

TEST_F(DataTest, TableContentsAreCheckedNamingTableRowAndMember) {
  struct Case {
    const char* table;
    std::function<void(nlohmann::ordered_json&)> change;
    int row;
    const char* problem;
  };
  // Rows count from 1, so a change to j[2] is reported as row 3, and an empty shop as row 0. A
  // member set to null counts as missing, like an erased one. Num2 of the last sign-in row is
  // checked against another table, since it names a ball look.
  const Case cases[] = {
      {"LevelInfo", [](auto& j) { j[2]["HBRange"] = "a,b"; }, 3, "\"HBRange\" \"a,b\" is not \"min,max\""},
      {"LevelInfo", [](auto& j) { j[0]["ColorRang"] = "3,1"; }, 1, "\"ColorRang\" \"3,1\" needs 0 <= min <= max"},
      {"LevelInfo", [](auto& j) { j[4]["JumpPoint"] = 1.5; }, 5, "\"JumpPoint\" is not a chance"},
      {"LevelInfo", [](auto& j) { j[1].erase("Score"); }, 2, "\"Score\" is required"},
      {"LevelInfo", [](auto& j) { j[1]["Score"] = 0; }, 2, "\"Score\" must be 1 or more"},
      {"HBData", [](auto& j) { j[9]["BallLevel"] = nullptr; }, 10, "\"BallLevel\" is required (it is null)"},
      {"HBData", [](auto& j) { j[3]["BallLevel"] = 400; }, 4, "\"BallLevel\" is not a piece level"},
      {"HBData", [](auto& j) { j[0]["IsGet"] = -2; }, 1, "\"IsGet\" is negative"},
      {"PropShopInfo", [](auto& j) { j = nlohmann::ordered_json::array(); }, 0, "the shop would be empty"},
      {"PropShopInfo", [](auto& j) { j[1]["SmokeBallCount"] = -3; }, 2, "\"SmokeBallCount\" is negative"},
      {"SignInInfo", [](auto& j) { j[6]["Num2"] = 999; }, 7, "\"Num2\" names ball look 999"},
      {"DialInfo", [](auto& j) { j[3]["AwardType"] = 3; }, 4, "\"AwardType\" is not a wheel prize"},
      {"DialInfo", [](auto& j) { j[3]["Num"] = -10; }, 4, "\"Num\" is negative"},
      {"BounceLevelInfo", [](auto& j) { j[5]["TaskType"] = 7; }, 6, "\"TaskType\" is not 0, 1 or 2"},
      {"BallInfo", [](auto& j) { j[2].erase("PrefabName"); }, 3, "\"PrefabName\" is required"},
  };
  for (const Case& c : cases) {
    // A fresh folder and a fresh copy of all tables for each case, so that the one change is the
    // only fault InitInfo can find.
    SetUp();
    const fs::path assets = dir / "assets";
    fs::create_directories(assets / "config");
    for (const auto& e : fs::directory_iterator(fs::path(NM_ASSETS_DIR) / "config")) {
      fs::copy_file(e.path(), assets / "config" / e.path().filename());
    }
    // SetUp has just pointed the asset path at the shipped tables, so this must come after it and
    // before InitInfo.
    engine::Resources::SetAssetsDir(assets);
    const fs::path table = assets / "config" / (std::string(c.table) + ".json");
    auto j = nlohmann::ordered_json::parse(Read(table));
    c.change(j);
    Write(table, j.dump(1));
    try {
      StaticData::Instance().InitInfo();
      // Reached only if InitInfo accepted the damaged table. An exception of another type is not
      // caught here, and gtest reports it as a failure.
      ADD_FAILURE() << c.table << " " << c.problem << ": started";
    } catch (const ConfigError& e) {
      EXPECT_EQ(e.table, c.table) << e.what();
      EXPECT_EQ(e.row, c.row) << e.what();
      EXPECT_NE(e.problem.find(c.problem), std::string::npos) << e.what();
    }
    // The tables are checked before the save is touched, so a failed start leaves no file behind.
    EXPECT_FALSE(fs::exists(SavePath())) << c.problem;
    TearDown();
  }
  SetUp();
}
