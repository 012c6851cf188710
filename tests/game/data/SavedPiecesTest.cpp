// Saved fields a hand or another program made: the load brings back what play could have left, says
// what it left out in one line, and keeps the file as it was when pieces were left out.
#include <functional>

#include "DataFixture.h"
#include "game/data/SaveClamp.h"

using game::GameData;
using game::SaveClamp;

namespace {

std::vector<fs::path> KeptSaves(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    if (e.path().filename().string().rfind("persistentInfo.json.bad-", 0) == 0) out.push_back(e.path());
  }
  return out;
}

nlohmann::json Piece(int level, float x, float y) {
  return {{"level", level}, {"isColorBall", false}, {"x", x}, {"y", y}, {"z", 0}};
}

}  // namespace

TEST_F(DataTest, SavedPiecesAreCappedAndCrowdedOnesLeftOutWithTheFileKept) {
  struct Case {
    const char* what;
    std::function<nlohmann::json()> pieces;
    size_t restored;
    bool keptAside;
    const char* says;
  };
  // Spots 0.6 apart on a wide grid: as far apart as play leaves level-1 pieces, or farther.
  auto grid = [](int n) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < n; ++i) list.push_back(Piece(1 + i % 3, 0.6f * float(i % 40), 0.6f * float(i / 40)));
    return list;
  };
  const Case cases[] = {
      {"a field at the cap", [&] { return grid(SaveClamp::kMaxPieces); }, SaveClamp::kMaxPieces, false, ""},
      {"one over the cap", [&] { return grid(SaveClamp::kMaxPieces + 1); }, SaveClamp::kMaxPieces, true,
       "1 beyond the cap of 200 dropped"},
      {"5000 spread out", [&] { return grid(5000); }, SaveClamp::kMaxPieces, true, "4800 beyond the cap of 200 dropped"},
      {"5000 on one spot",
       [] {
         nlohmann::json list = nlohmann::json::array();
         for (int i = 0; i < 5000; ++i) list.push_back(Piece(1, 0, 0));
         return list;
       },
       1, true, "4999 on top of another dropped"},
      {"pairs 0.1 apart",
       [] {
         nlohmann::json list = nlohmann::json::array();
         for (int i = 0; i < 20; ++i) {
           list.push_back(Piece(2, float(i), 0));
           list.push_back(Piece(2, float(i) + 0.1f, 0));
         }
         return list;
       },
       20, true, "20 on top of another dropped"},
      // The bounce table restores every ball at its resting height: heights do not part them.
      {"a column on one bounce spot",
       [] {
         nlohmann::json list = nlohmann::json::array();
         for (int i = 0; i < 50; ++i) list.push_back(Piece(1, 1, float(i)));
         return list;
       },
       1, true, "49 on top of another dropped"},
  };
  for (const Case& c : cases) {
    SetUp();
    nlohmann::json save = {{"FileVersion", 2.5}, {"BallInfo", {{"Level", 3}, {"CubeDataList", c.pieces()}}}};
    if (std::string(c.what) == "a column on one bounce spot") save = {{"FileVersion", 2.5}, {"BounceInfo", {{"Level", 3}, {"CubeDataList", c.pieces()}}}};
    const std::string text = save.dump() + "\n";
    Write(SavePath(), text);
    GameData& data = StartGame();
    const bool bounce = save.contains("BounceInfo");
    const char* record = bounce ? "BounceInfo" : "BallInfo";
    EXPECT_EQ((bounce ? data.PlayerInfo().BounceInfo : data.PlayerInfo().BallInfo).CubeDataList.size(), c.restored) << c.what;
    const auto kept = KeptSaves(dir);
    if (c.keptAside) {
      ASSERT_EQ(kept.size(), 1u) << c.what;
      EXPECT_TRUE(Read(kept[0]) == text) << c.what << ": kept byte for byte";
      EXPECT_EQ(SaveJson()[record]["CubeDataList"].size(), c.restored) << c.what << ": the restored field in its place";
      EXPECT_EQ(SaveJson()[record]["Level"], 3) << c.what;
      int lines = 0;
      for (const std::string& l : engine::Log::Lines()) {
        if (l.find(std::string(record) + ".CubeDataList") == std::string::npos) continue;
        ++lines;
        EXPECT_NE(l.find(c.says), std::string::npos) << c.what << ": " << l;
        EXPECT_NE(l.find("kept as " + kept[0].string()), std::string::npos) << l;
      }
      EXPECT_EQ(lines, 1) << c.what;
    } else {
      EXPECT_TRUE(kept.empty()) << c.what;
      EXPECT_FALSE(engine::Log::Contains("BallInfo.CubeDataList")) << c.what;
    }
    TearDown();
  }
  SetUp();
}

TEST_F(DataTest, AnEmptySaveIsReplacedWithALine) {
  Write(SavePath(), "");
  GameData& data = StartGame();
  EXPECT_EQ(data.PlayerInfo().Gold, 100);
  EXPECT_TRUE(engine::Log::Contains("is empty (0 bytes); a new save replaces it"));
  EXPECT_GT(fs::file_size(SavePath()), 0u);
}

TEST_F(DataTest, LevelsBeyondThePieceLevelsAreBroughtDownAtLoad) {
  nlohmann::json save = {{"FileVersion", 2.5}};
  for (const char* m : {"BallInfo", "CubeInfo", "CubeSZInfo", "ClassicInfo", "BounceInfo"}) {
    save[m] = {{"Level", 2147483647}, {"BestLevel", 2147483647}, {"Grade", 2147483647}};
  }
  Write(SavePath(), save.dump());
  GameData& data = StartGame();
  for (const game::ModelInfo* m : {&data.PlayerInfo().BallInfo, &data.PlayerInfo().CubeInfo, &data.PlayerInfo().CubeSZInfo,
                                   &data.PlayerInfo().ClassicInfo, &data.PlayerInfo().BounceInfo}) {
    EXPECT_EQ(m->Level, SaveClamp::kMaxPieceLevel);
    EXPECT_EQ(m->BestLevel, SaveClamp::kMaxPieceLevel);
  }
  EXPECT_TRUE(engine::Log::Contains("BounceInfo.Level 2147483647 → 212"));
  EXPECT_TRUE(KeptSaves(dir).empty()) << "a clamp loses nothing a player made";
}
