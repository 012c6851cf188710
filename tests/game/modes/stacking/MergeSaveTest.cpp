#include "game/modes/stacking/MergePlayerData.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Application.h"

namespace fs = std::filesystem;

namespace {

class MergeSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/nm-stack-XXXXXX";
    dir = mkdtemp(pattern);
    engine::Application::SetPersistentDataPath(dir);
  }
  void TearDown() override {
    // With an error code remove_all reports failure without throwing, so cleanup cannot fail a
    // test.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path File() const { return dir / "MergePlayerData.json"; }
  // A missing file reads as an empty string.
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The temporary stream closes at the end of the statement, so the text is on file before the
  // next Load.
  static void Write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
  int BadCopies() const {
    int n = 0;
    // rfind from position 0 tests for a prefix; each match adds 1.
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().rfind("MergePlayerData.json.bad-", 0) == 0;
    return n;
  }
  fs::path dir;
};

// Loading alone must not create the file.
TEST_F(MergeSaveTest, FreshRecordHasTheDefaults) {
  const game::MergePlayerData d = game::MergePlayerData::Load();
  EXPECT_FALSE(fs::exists(File()));
  EXPECT_EQ(d.IsFirst(), 0);
  EXPECT_EQ(d.Level(), 1);
  EXPECT_EQ(d.Coin(), 0);
  ASSERT_EQ(d.Cubeskinlist().size(), 21u);
  EXPECT_EQ(d.Cubeskinlist()[0], 1);
  EXPECT_EQ(d.Cubeskinlist()[1], 0);
}

TEST_F(MergeSaveTest, EverySetterReachesTheFileAtOnce) {
  game::MergePlayerData d = game::MergePlayerData::Load();
  struct Step {
    std::function<void()> change;
    const char* member;
    nlohmann::json value;
  };
  std::vector<int> skins = d.Cubeskinlist();
  skins[5] = 1;
  // The steps share one record by reference, so changes add up and the reload below sees them all.
  // No step calls Save itself. 1250.5 is exact in a float, so comparing it with the JSON number is
  // reliable.
  const std::vector<Step> steps = {
      {[&] { d.SetIsFirst(3); }, "IsFirst", 3},       {[&] { d.SetLevel(7); }, "Level", 7},
      {[&] { d.SetCoin(1250.5f); }, "Coin", 1250.5},  {[&] { d.SetScore(88); }, "Score", 88.0},
      {[&] { d.SetKeynum(2); }, "Keynum", 2},         {[&] { d.SetScenesdkinid(4); }, "Scenesdkinid", 4},
      {[&] { d.SetCubeskinlist(skins); }, "Cubeskinlist", skins},
      {[&] { d.SetCubeskinid(5); }, "Cubeskinid", 5}, {[&] { d.SetTaskid(9); }, "Taskid", 9},
      {[&] { d.SetTaskcomplect(1); }, "Taskcomplect", 1},
  };
  for (const Step& s : steps) {
    s.change();
    const nlohmann::json j = nlohmann::json::parse(Read(File()));
    EXPECT_EQ(j.at(s.member), s.value) << s.member;
  }
  const game::MergePlayerData back = game::MergePlayerData::Load();
  EXPECT_EQ(back.Level(), 7);
  EXPECT_EQ(back.Cubeskinid(), 5);
  EXPECT_FLOAT_EQ(back.Coin(), 1250.5f);
}

// The first text is cut off and the second is valid JSON but no object; both are set aside. Two
// copies at the end show that the second did not replace the first.
TEST_F(MergeSaveTest, UnreadableFileIsKeptAsideAndTheGameStartsFresh) {
  for (const std::string text : {"{\"Level\": 9, \"Coin\": ", "[1, 2, 3]"}) {
    Write(File(), text);
    const game::MergePlayerData d = game::MergePlayerData::Load();
    EXPECT_EQ(d.Level(), 1) << text;
    EXPECT_FALSE(fs::exists(File())) << text;
  }
  EXPECT_EQ(BadCopies(), 2);
}

TEST_F(MergeSaveTest, MissingOrWrongMembersTakeTheirDefaults) {
  Write(File(), R"({"Level": 12, "Coin": "lots", "Cubeskinlist": [1, 1, 0], "Cubeskinid": 1, "Taskid": 3})");
  const game::MergePlayerData d = game::MergePlayerData::Load();
  EXPECT_EQ(d.Level(), 12);
  EXPECT_EQ(d.Coin(), 0);
  EXPECT_EQ(d.Taskid(), 3);
  ASSERT_EQ(d.Cubeskinlist().size(), 21u);
  EXPECT_EQ(d.Cubeskinlist()[1], 1);
  EXPECT_EQ(d.Cubeskinlist()[20], 0);
  EXPECT_EQ(d.Cubeskinid(), 1);
  EXPECT_EQ(BadCopies(), 1) << "the member reset loses what the file held: the file is kept";
}

// As the main save is: a member of the wrong kind keeps the whole file aside, byte for byte, before
// anything overwrites it; the members that could be read stay in play.
TEST_F(MergeSaveTest, MemberOfTheWrongKindKeepsTheFileAside) {
  const struct {
    const char* text;
    const char* member;
  } cases[] = {
      {R"({"Level": 12, "Coin": "x", "Keynum": 4})", "Coin"},
      {R"({"Level": 12, "Keynum": 4, "Itemlist": [2, "4"]})", "Itemlist"},
      {R"({"Level": 12, "Keynum": 4, "Taskid": 4294967296})", "Taskid"},
      {R"({"Level": 12, "Keynum": 4, "IsFirst": 1.5})", "IsFirst"},
      {R"({"Level": 12, "Keynum": 4, "Cubeskinid": null})", "Cubeskinid"},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Write(File(), c.text);
    const game::MergePlayerData d = game::MergePlayerData::Load();
    EXPECT_EQ(d.Level(), 12) << c.text;
    EXPECT_EQ(d.Keynum(), 4) << c.text;
    ASSERT_EQ(BadCopies(), 1) << c.text;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().rfind("MergePlayerData.json.bad-", 0) == 0) EXPECT_EQ(Read(e.path()), c.text);
    }
    ASSERT_TRUE(fs::exists(File())) << c.text << ": the record read takes the file's place";
    EXPECT_EQ(nlohmann::json::parse(Read(File())).at("Level"), 12) << c.text;
    EXPECT_EQ(game::MergePlayerData::Load().Keynum(), 4) << c.text;
    EXPECT_EQ(BadCopies(), 1) << c.text << ": the rewritten file reads clean";
  }
}

TEST_F(MergeSaveTest, LevelBeyondPlayIsBroughtDownAtLoad) {
  Write(File(), R"({"Level": 2147483647, "Keynum": 2147483647, "Taskid": 2147483647, "Taskcomplect": 2147483647,
                    "Coin": 3e38, "Score": -5})");
  const game::MergePlayerData d = game::MergePlayerData::Load();
  EXPECT_EQ(d.Level(), 1000000);
  EXPECT_EQ(d.Keynum(), 1000000);
  EXPECT_EQ(d.Taskid(), 1000000);
  EXPECT_EQ(d.Taskcomplect(), 1000000);
  EXPECT_EQ(d.Coin(), 1e9f);
  EXPECT_EQ(d.Score(), 0);
  EXPECT_EQ(BadCopies(), 0) << "a clamp loses nothing a player made";
}

// A child saves in a tight loop and is killed at a random moment: the file is always one whole record.
TEST_F(MergeSaveTest, KillDuringAWriteLeavesTheOldOrTheNewRecord) {
  game::MergePlayerData a;
  game::MergePlayerData b;
  b.SetItemlist(std::vector<int>(400, 4096));  // larger, so a torn write would show
  a.Save();
  const std::string textA = Read(File());
  b.Save();
  const std::string textB = Read(File());
  std::mt19937 rng(99);
  // A delay near 0 may kill the child before its first save; the file then still holds a whole
  // record from earlier.
  std::uniform_int_distribution<int> delayUs(0, 3000);
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot return into the test runner; only the kill
      // ends it.
      for (bool flip = false;; flip = !flip) (flip ? a : b).Save();
    }
    usleep(static_cast<useconds_t>(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting for the child's end ensures that nothing is still writing when the file is read.
    waitpid(child, &status, 0);
    const std::string text = Read(File());
    ASSERT_TRUE(text == textA || text == textB) << "round " << round << ": " << text.size() << " bytes";
  }
}

}  // namespace
