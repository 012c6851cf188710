#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "DataFixture.h"
#include "support/RecordEdit.h"
#include "support/GameTest.h"

using game::GameData;
using game::PlayerInfo;
using game::StaticData;

namespace {

// Compared as a sequence, so a field added to the record must be added here at the same position.
// The strings are the keys on disk, spelling included, and case counts: playerID and PlayerID are
// two fields.
const std::vector<std::string> kPlayerFields = {
    "isFristJoinP", "FileVersion", "ResurgenceTime", "IsShake", "IsMucis", "Gold", "BallInfo", "CubeInfo",
    "CubeSZInfo", "ClassicInfo", "BounceInfo", "SmokeBallCount", "HeavyBallCount", "RollbackPropCount",
    "SelectBallID", "SelectSkinID", "BallIDList", "SkinIDList", "SelectBounceBallID", "SelectBounceSkinID",
    "SelectBounceBoardID", "BounceBallIDList", "BounceSkinIDList", "BounceBoardIDList", "BounceBallCount",
    "SignInDay", "IsSignInRinne", "IsDoubleGet", "SignInDate", "playerID", "nowMode", "isFristJoin", "Hb",
    "redTaskHb", "DayList", "Day", "TurntableNum", "isRest", "isDayFirst", "colorBallNum", "colorBall",
    "lastColorBall", "lastEarnings", "HistoryEarnings", "dayEarnings", "AllCaiShenNum", "DayCaishen", "PlayerID",
    "DividendData", "rankP", "FenHongRiQI", "isZeroRest", "isTwelveRest", "isEighteenRest",
    "FristEnterGameLoading", "ball_modelp", "square_modelp", "pile_modelp", "_2048_modelp", "tanqiu_modelp",
    "omnipotent_p", "iron_p", "box_p", "extra3box_p", "extra6box_p", "withdrawp", "luckyp", "hbyp", "daily_p",
    "hby_doublep", "hbTimes", "turnTimes", "isFristSign", "tomorrow", "colorTip", "jumpTip", "todayFristTurn",
    "isCash", "mergeBall", "todayLevel", "threeLevelDay", "canRemind", "canFHRed"};

const std::vector<std::string> kModeFields = {"Exp",    "Grade",       "BestLevel", "Level",        "Score",
                                              "BestScore", "TaskTimeLeft", "TaskID", "isFinshNum", "isGet",
                                              "isComplected", "isGrade", "key",    "CubeDataList", "Dividends"};

// Gives the keys in the object's own iteration order. That is file order for ordered_json; plain
// nlohmann::json sorts keys by name and would hide a wrong order.
template <class J>
std::vector<std::string> Keys(const J& obj) {
  std::vector<std::string> keys;
  for (auto it = obj.begin(); it != obj.end(); ++it) keys.push_back(it.key());
  return keys;
}

std::vector<fs::path> BadCopies(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    // rfind with position 0 can match at the start alone, so this is a prefix test; the live save
    // lacks the ".bad-" part and is not collected.
    if (e.path().filename().string().rfind("persistentInfo.json.bad-", 0) == 0) out.push_back(e.path());
  }
  return out;
}

}  // namespace

TEST_F(DataTest, NewSaveHasEveryFieldInOrderWithNewValues) {
  // The clock is fixed because the record stores dates: 9:30 on this day must appear below as the
  // same day at 0:00:00.
  SetNow(2024, 5, 3, 9, 30, 0);
  StartGame();
  const std::string text = Read(SavePath());
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  // The first newline is also the last character, so there is no other one.
  EXPECT_EQ(text.find('\n'), text.size() - 1) << "compact JSON on one line";

  const auto j = SaveJson();
  EXPECT_EQ(Keys(j), kPlayerFields);
  for (const char* mode : {"BallInfo", "CubeInfo", "CubeSZInfo", "ClassicInfo", "BounceInfo"}) {
    EXPECT_EQ(Keys(j[mode]), kModeFields) << mode;
    EXPECT_EQ(j[mode]["Grade"], 1);
    EXPECT_EQ(j[mode]["Level"], 1);
    EXPECT_EQ(j[mode]["TaskID"], 1);
  }
  EXPECT_EQ(j["Gold"], 100);
  EXPECT_EQ(j["FileVersion"], 2.5);
  EXPECT_TRUE(j["BounceInfo"]["Dividends"].is_null());
  EXPECT_TRUE(j["BallInfo"]["Dividends"].is_array());
  EXPECT_EQ(j["SignInDate"], "");
  EXPECT_TRUE(j["ResurgenceTime"].is_null());
  EXPECT_EQ(j["BallIDList"], nlohmann::ordered_json::parse("[201]"));
  EXPECT_EQ(j["BounceBoardIDList"], nlohmann::ordered_json::parse("[401]"));
  EXPECT_EQ(j["Day"], nlohmann::ordered_json::parse("[false,false,false,false,false,false,false]"));
  EXPECT_EQ(j["TurntableNum"], 10);
  EXPECT_EQ(j["hbTimes"], 1);
  EXPECT_EQ(j["mergeBall"], 1);
  EXPECT_EQ(j["SmokeBallCount"], 1);
  EXPECT_EQ(j["FenHongRiQI"], "2024/5/3 0:00:00");
  // The first start is also the first daily refresh.
  EXPECT_EQ(j["DividendData"], "2024/5/3 0:00:00");
  const int playerID = j["playerID"];
  EXPECT_GE(playerID, 1000000);
  EXPECT_LT(playerID, 9999999);
  const int allCaiShen = j["AllCaiShenNum"];
  EXPECT_GE(allCaiShen, 30 + 8);
}

TEST_F(DataTest, OtherVersionsAreReplacedByANewSave) {
  for (const char* version : {"2.4", "3.0"}) {
    testing_support::GameTest::ResetSingletons();
    engine::Log::ClearHistory();
    Write(SavePath(), std::string("{\"FileVersion\":") + version + ",\"Gold\":555}\n");
    StartGame();
    EXPECT_TRUE(engine::Log::Contains("存档版本不一样，重新存档")) << version;
    const auto j = SaveJson();
    EXPECT_EQ(j["Gold"], 100) << version;
    EXPECT_EQ(j["FileVersion"], 2.5) << version;
    EXPECT_EQ(j["BallIDList"], nlohmann::ordered_json::parse("[201]"));
  }
}

TEST_F(DataTest, EmptyFileCountsAsNoSave) {
  // An empty file takes the quiet path: no read error and no .bad- copy, unlike the broken files
  // in the next test.
  Write(SavePath(), "");
  StartGame();
  EXPECT_FALSE(engine::Log::Contains("读档错误"));
  EXPECT_TRUE(BadCopies(dir).empty());
  EXPECT_EQ(SaveJson()["Gold"], 100);
}

TEST_F(DataTest, UnreadableSaveIsMovedAsideBeforeANewOne) {
  const std::vector<std::string> cases = {"{\"Gold\": 9000, \"FileVers", "[1,2,3]", "{\"FileVersion\":2.5,\"Gold\":\"lots\"}",
                                          "{\"FileVersion\":2.5,\"Day\":[1,2]}"};
  for (const std::string& bad : cases) {
    testing_support::GameTest::ResetSingletons();
    engine::Log::ClearHistory();
    for (const auto& p : BadCopies(dir)) fs::remove(p);
    Write(SavePath(), bad);
    StartGame();
    EXPECT_TRUE(engine::Log::Contains("读档错误")) << bad;
    const auto copies = BadCopies(dir);
    ASSERT_EQ(copies.size(), 1u) << bad;
    EXPECT_EQ(Read(copies[0]), bad) << "the old bytes are kept whole";
    EXPECT_EQ(SaveJson()["Gold"], 100) << bad;
  }
}

TEST_F(DataTest, ReadOnlyFolderLogsSaveFailureAndPlayGoesOn) {
  GameData& data = StartGame();
  const std::string before = Read(SavePath());
  // Without write rights no file can be created or renamed in the folder; read and search rights
  // stay, so the old save can still be read for the comparison.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                           fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);
  // The superuser writes anywhere; run the save as nobody so the folder's rights apply.
  const uid_t saved = geteuid();
  if (saved == 0) {
    // This changes the effective user alone; the real user stays root, which is what lets the
    // later seteuid(0) succeed.
    ASSERT_EQ(seteuid(65534), 0);
  }
  engine::Log::ClearHistory();
  data.AddGold(5);
  if (saved == 0) {
    ASSERT_EQ(seteuid(0), 0);
  }
  EXPECT_TRUE(engine::Log::Contains("存档失败"));
  // The failed save does not roll back memory: 100 + 5 stays, and the next good save writes 105 +
  // 5 = 110.
  EXPECT_EQ(data.PlayerInfo().Gold, 105);
  EXPECT_EQ(Read(SavePath()), before) << "the old save is untouched";

  fs::permissions(dir, fs::perms::owner_all);
  data.AddGold(5);
  EXPECT_EQ(SaveJson()["Gold"], 110);
}

TEST_F(DataTest, MissingMembersTakeDefaultsWithoutASave) {
  SetNow(2024, 5, 3);
  // DividendData holds the fixed day's midnight, the value a daily refresh leaves behind, so the
  // day already counts as refreshed and the file should stay as it is.
  const std::string text =
      "{\"FileVersion\":2.5,\"Gold\":7,\"Day\":[true],\"BounceInfo\":{\"Level\":3},"
      "\"DividendData\":\"2024/5/3 0:00:00\"}\n";
  Write(SavePath(), text);
  GameData& data = StartGame();
  const PlayerInfo& p = data.PlayerInfo();
  EXPECT_EQ(Read(SavePath()), text) << "loading alone never writes";
  EXPECT_EQ(p.Gold, 7);
  // The one saved element is kept and the list is filled with false up to seven.
  EXPECT_EQ(p.Day, (std::vector<bool>{true, false, false, false, false, false, false}));
  // Defaults for missing members differ from new-save values: a new save has [201] here and a
  // SmokeBallCount of 1.
  EXPECT_TRUE(p.BallIDList.empty());
  EXPECT_TRUE(p.rankP.empty());
  EXPECT_EQ(p.BallInfo.Grade, 1) << "a missing mode record is a new one";
  EXPECT_TRUE(p.BallInfo.Dividends.has_value());
  EXPECT_EQ(p.BounceInfo.Level, 3);
  EXPECT_EQ(p.BounceInfo.Grade, 0) << "a missing member reads as zero";
  EXPECT_FALSE(p.BounceInfo.Dividends.has_value());
  EXPECT_FALSE(p.ResurgenceTime.has_value());
  EXPECT_EQ(p.SmokeBallCount, 0);

  data.AddBall(202);
  // Index 6 is the last of the seven days and exists only because loading filled up the
  // one-element list.
  data.AddSignBool(6, true);
  EXPECT_EQ(SaveJson()["BallIDList"], nlohmann::ordered_json::parse("[202]"));
  EXPECT_EQ(SaveJson()["Day"][6], true);
}

TEST_F(DataTest, SavedRecordReadsBackEqual) {
  GameData& data = StartGame();
  PlayerInfo& p = testing_support::EditRecord();
  p.lastEarnings = 345.67f;
  p.HistoryEarnings = 36543.21f;
  p.Hb = 12.34 + 0.01f;
  p.SignInDate = "2024/5/3 9:05:07";
  p.DayList = {"5/3", "引号\"和\\反斜杠"};
  p.rankP = {{1234567, 3, 9}, {7654321, 19, 0}};
  p.ClassicInfo.TaskTimeLeft = 0.1f * 3;
  p.CubeInfo.CubeDataList = {{11, true, 0.1f, -2.5f, 1e-7f, 90, -180.25f, 359.99f}};
  p.colorBallNum = {4, 0, 2};
  data.Save();
  const PlayerInfo expected = p;

  testing_support::GameTest::ResetSingletons();
  StartGame();
  EXPECT_TRUE(GameData::Instance().PlayerInfo() == expected);
}
