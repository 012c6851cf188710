#include <algorithm>
#include <functional>

#include "DataFixture.h"
#include "TablesFixture.h"
#include "engine/core/Format.h"
#include "game/shell/DictionaryExtension.h"
#include "support/RecordEdit.h"

using game::ConfigError;
using game::StaticData;

TEST_F(DataTest, ShippedTablesHoldWhatTheGameNeeds) {
  StaticData& s = StaticData::Instance();
  ASSERT_NO_THROW(s.LoadInfo());
  // With as many rows as the highest key and each number from 1 up present, the keys have no gap.
  // Lookups that count from the table size, such as GetScore past the end, rely on that.
  for (int g = 1; g <= static_cast<int>(s.levelInfoDic.size()); ++g) ASSERT_TRUE(s.levelInfoDic.contains(g)) << g;
  EXPECT_GE(s.levelInfoDic.size(), 200u);
  for (int l = 1; l <= static_cast<int>(s.hBDataDic.size()); ++l) {
    ASSERT_TRUE(s.hBDataDic.contains(l)) << l;
    EXPECT_GE(s.hBDataDic.Find(l)->BallLevel, 3);
  }
  EXPECT_GE(s.hBDataDic.size(), 100u);
  for (const auto& [id, row] : s.bounceLevelInfoDic) EXPECT_NE(row.Count, 1) << id;
  for (const auto& row : s.GetBoardInfoList()) EXPECT_EQ(row.IconName, row.PrefabName);
  EXPECT_EQ(s.GetSignInInfoList().size(), 7u);
  EXPECT_EQ(s.GetDialInfoList().size(), 6u);
  EXPECT_EQ(s.GetSignInInfoList()[6].AwardType2, game::AwardType::BallSkin);
  EXPECT_NE(s.GetBallInfo(s.GetSignInInfoList()[6].Num2), nullptr) << "the sign-in look exists";
  // The upgrade text shows HBPoint * 100 in the float general form.
  EXPECT_EQ(engine::Format::General(s.GetLevelInfo(1)->HBPoint * 100), "60");
}

TEST_F(TablesTest, BrokenTableStopsStartUpNamingTableRowAndProblem) {
  struct Case {
    const char* table;
    std::function<void(TablesTest&)> breakIt;
    // One-based position of the row in the file, so a change to j[2] is reported as 3; 0 means the
    // fault lies with the table as a whole. The row appended to LevelInfo comes out as 301 because
    // 300 rows stand before it.
    int row;
    const char* problem;
  };
  const Case cases[] = {
      {"HBData", [](TablesTest& t) { fs::remove(t.Table("HBData")); }, 0, "missing"},
      {"LevelInfo",
       [](TablesTest& t) { t.Edit("LevelInfo", [](auto& j) { j.push_back({{"ID", 4}, {"Score", 1}}); }); }, 301,
       "duplicate key 4"},
      {"DialInfo", [](TablesTest& t) { t.Write(t.Table("DialInfo"), "[{\"ID\": 1, \"Num\": 30},\n{\"ID\" 2}]"); }, 0,
       "syntax error at line 2"},
      {"SignInInfo", [](TablesTest& t) { t.Edit("SignInInfo", [](auto& j) { j[2]["Num1"] = "many"; }); }, 3,
       "\"Num1\" is not an integer"},
      {"SignInInfo", [](TablesTest& t) { t.Edit("SignInInfo", [](auto& j) { j[4]["AwardType1"] = 9; }); }, 5,
       "award type"},
      {"BallInfo", [](TablesTest& t) { t.Edit("BallInfo", [](auto& j) { j[1] = 202; }); }, 2, "not a JSON object"},
      {"SkinInfo", [](TablesTest& t) { t.Edit("SkinInfo", [](auto& j) { j[0]["TextureName"] = "x"; }); }, 1,
       "unknown member \"TextureName\""},
      {"PropShopInfo", [](TablesTest& t) { t.Write(t.Table("PropShopInfo"), "{\"ID\": 1}"); }, 0, "not a JSON array"},
      {"BoardInfo", [](TablesTest& t) { t.Edit("BoardInfo", [](auto& j) { j.erase(0); }); }, 0, "401"},
  };
  for (const Case& c : cases) {
    // Every case needs whole tables, an empty data folder and singletons that have loaded nothing,
    // so the full fixture is rebuilt and not just the one table.
    SetUp();
    c.breakIt(*this);
    try {
      StaticData::Instance().InitInfo();
      ADD_FAILURE() << c.table << ": started";
    } catch (const ConfigError& e) {
      EXPECT_EQ(e.table, c.table);
      EXPECT_EQ(e.row, c.row) << e.what();
      EXPECT_NE(e.problem.find(c.problem), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.table), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(SavePath())) << c.table << ": nothing is written before the tables are good";
    TearDown();
  }
  // The loop ended with a TearDown, and gtest runs its own after the body, so the fixture is set
  // up once more for it.
  SetUp();
}

TEST_F(TablesTest, RowsKeepFileOrderAndLeftOutMembersReadZero) {
  Write(Table("DialInfo"),
        "[{\"ID\":6,\"AwardType\":1,\"Num\":2},{\"ID\":1,\"AwardType\":0},{\"ID\":5,\"Num\":100},"
        "{\"ID\":2,\"AwardType\":2,\"Num\":1},{\"ID\":4},{\"ID\":3,\"Num\":60}]");
  // IsGet reads 1, 3, 1 and 5 down the rows, and the queue checked below holds just 3 and 5. Row 3
  // is the one that sets Ins.
  Write(Table("HBData"), "[{\"HBLevel\":1,\"BallLevel\":8,\"IsGet\":1},{\"HBLevel\":2,\"BallLevel\":9,\"IsGet\":3},"
                         "{\"HBLevel\":3,\"BallLevel\":10,\"IsGet\":1,\"Ins\":1},{\"HBLevel\":4,\"BallLevel\":11,\"IsGet\":5}]");
  game::GameData& data = StartGame();
  StaticData& s = StaticData::Instance();
  std::vector<int> ids;
  for (const auto& row : s.GetDialInfoList()) ids.push_back(row.ID);
  EXPECT_EQ(ids, (std::vector<int>{6, 1, 5, 2, 4, 3}));
  EXPECT_EQ(s.GetDialInfoList()[1].Num, 0);
  // The row with ID 5 leaves AwardType out, so it reads zero, which is Gold.
  EXPECT_EQ(s.GetDialInfoList()[2].AwardType, game::AwardType::Gold);
  const auto values = game::DictionaryExtension::GetValueList(s.dialInfoDic);
  EXPECT_EQ(values.front().ID, 6);
  EXPECT_EQ(game::DictionaryExtension::TryGet(s.dialInfoDic, 99).ID, 0);

  EXPECT_EQ(s.GetNum(), (std::vector<int>{3, 5}));
  EXPECT_EQ(*data.PlayerInfo().CubeInfo.Dividends, (std::vector<int>{3, 5}));
  EXPECT_FALSE(data.PlayerInfo().BounceInfo.Dividends.has_value());
  // Row 1 has no Ins and therefore reads 0, which means an interstitial is played; the 1 in row 3
  // turns it off.
  EXPECT_TRUE(s.isPlayIns(1));
  EXPECT_FALSE(s.isPlayIns(3));
  EXPECT_FALSE(s.isPlayIns(99)) << "a missing row is no interstitial";

  // The colour-ball queue: the head is taken once the level reaches it, and saved.
  EXPECT_FALSE(s.isGetColorBall(2));
  // The queue starts as 3, 5. Level 2 is below the head, level 3 takes the 3, and level 7 takes
  // the 5 although it has gone past it.
  EXPECT_TRUE(s.isGetColorBall(3));
  EXPECT_EQ(SaveJson()["BallInfo"]["Dividends"], nlohmann::json::parse("[5]"));
  EXPECT_TRUE(s.isGetColorBall(7));
  EXPECT_FALSE(s.isGetColorBall(100)) << "an empty queue gives nothing";
  data.runningGameType = [] { return game::GameType::Bounce; };
  EXPECT_FALSE(s.isGetColorBall(100)) << "the bounce record has no queue";
}

TEST_F(DataTest, RowsBeyondTheTablesFallBackToTheLastRow) {
  game::GameData& data = StartGame();
  StaticData& s = StaticData::Instance();
  const int rows = static_cast<int>(s.levelInfoDic.size());
  EXPECT_EQ(s.GetScore(rows + 50), s.levelInfoDic.Find(rows - 1)->Score) << "the row keyed count - 1";
  engine::Log::ClearHistory();
  EXPECT_EQ(s.GetLevelInfo(rows + 1), s.levelInfoDic.Last());
  EXPECT_TRUE(engine::Log::Contains("LevelInfo has no row"));

  testing_support::EditMode().Level = 100000;
  engine::Log::ClearHistory();
  EXPECT_EQ(s.GetHBData(), s.hBDataDic.Last());
  EXPECT_TRUE(engine::Log::Contains("没有找到对应签到信息"));
  EXPECT_EQ(s.FindHBData(100000), nullptr);
  testing_support::EditMode().Level = 3;
  EXPECT_EQ(s.GetHBData()->HBLevel, 3);

  engine::Log::ClearHistory();
  EXPECT_EQ(s.GetBallInfo(999), nullptr);
  EXPECT_TRUE(engine::Log::Contains("没有找到对应球信息"));
  EXPECT_EQ(s.GetPropShopInfo(999), nullptr);
  EXPECT_TRUE(engine::Log::Contains("没有找到对应道具信息"));
}

TEST(FormatTest, NumberTexts) {
  engine::World::ResetForTests();
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {engine::Format::General(0.3f * 100), "30"},
      {engine::Format::General(0.05f * 100), "5"},
      {engine::Format::General(12.5f), "12.5"},
      {engine::Format::General(1.0f / 3.0f), "0.3333333"},
      {engine::Format::General(1e7f), "1E+07"},
      {engine::Format::General(0.1 + 0.2), "0.3"},
      {engine::Format::General(123456789.125), "123456789.125"},
      {engine::Format::Fixed(8.88, 2), "8.88"},
      {engine::Format::Fixed(1.005, 2), "1.01"},
      {engine::Format::Fixed(2.5, 0), "3"},
      {engine::Format::Fixed(-2.5, 0), "-3"},
      {engine::Format::Fixed(-0.004, 2), "0.00"},
      {engine::Format::Fixed(12.25, 1), "12.3"},
      {engine::Format::Fixed(0.3f, 2), "0.30"},
  };
  // General shows a float with up to seven significant digits, which hides the error in 0.3f *
  // 100, while a double keeps more. Fixed rounds halves away from zero and drops the minus sign of
  // a result that rounds to zero. 1.005 is stored slightly below its written value and still gives
  // 1.01.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(engine::Format::RoundTo(0.125, 2), 0.13);
  EXPECT_EQ(engine::Format::RoundTo(1.42f, 2), 1.42);
}
