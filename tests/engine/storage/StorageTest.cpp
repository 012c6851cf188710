/*
 * Checks storage from the bottom up: AtomicFile replaces and reads whole files, Prefs keeps single
 * values in prefs.json, and SaveStore keeps one JSON record per identifier. The fixture points the
 * data path at a temporary folder and reloads the settings, so each test starts from that folder.
 * The tests also read and damage the files directly, to see what is really on disk and how a bad
 * file is handled. Content that can't be used gives the default and is moved to a ".bad-" name.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::Prefs;
using engine::SaveStore;

namespace {

// A small saved record. With this macro a key missing from the JSON keeps its default value, while
// a value of the wrong type makes the conversion throw.
struct Record {
  int coins = 0;
  std::vector<int> skins;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(Record, coins, skins)
  bool operator==(const Record&) const = default;
};

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::ResetForTests();
    engine::Log::ClearHistory();
    engine::Application::SetPersistentDataPath(dir);
    Prefs::Reload();
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Counts the files whose name starts with the prefix; rfind from position 0 can match nowhere
  // else.
  size_t Count(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir)) n += e.path().filename().string().rfind(prefix, 0) == 0;
    return n;
  }
  testing_support::TempDir temp{"nm-storage"};
  // Initialised from temp, so it has to stay declared after it.
  fs::path dir = temp.path();
};

}  // namespace

TEST_F(StorageTest, AtomicWriteReplacesWholeOrLeavesTheOldFile) {
  const fs::path file = dir / "a.json";
  ASSERT_TRUE(AtomicFile::Write(file, "first\n"));
  ASSERT_TRUE(AtomicFile::Write(file, "second, longer\n"));
  EXPECT_EQ(Read(file), "second, longer\n");
  EXPECT_FALSE(fs::exists(dir / "a.json.tmp"));

  // A failure at the last step (the name is taken by a folder) leaves what was there and no temporary.
  fs::create_directories(dir / "b.json" / "inside");
  std::string error;
  EXPECT_FALSE(AtomicFile::Write(dir / "b.json", "x", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(fs::is_directory(dir / "b.json" / "inside"));
  EXPECT_FALSE(fs::exists(dir / "b.json.tmp"));
  // A failure at the first step (no such folder).
  EXPECT_FALSE(AtomicFile::Write(dir / "none" / "c.json", "x", &error));
  // A bare name is written in the working folder, and that folder is the one flushed.
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  EXPECT_TRUE(AtomicFile::Write("bare.json", "bare\n", &error)) << error;
  fs::current_path(cwd);
  EXPECT_EQ(Read(dir / "bare.json"), "bare\n");

  std::string text;
  EXPECT_EQ(AtomicFile::Read(dir / "missing.json", &text), AtomicFile::ReadStatus::Missing);
  EXPECT_EQ(AtomicFile::Read(dir / "b.json", &text), AtomicFile::ReadStatus::Unreadable);
  EXPECT_EQ(AtomicFile::Read(file, &text), AtomicFile::ReadStatus::Ok);
  EXPECT_EQ(text, "second, longer\n");
}

TEST_F(StorageTest, SettingsPersistAndMismatchesReadAsDefault) {
  Prefs::SetInt("2024-07-09ReckonTime_Seconds", 12);
  Prefs::SetFloat("sum", 0.3f);
  Prefs::SetString("name", "测试玩家");
  Prefs::SetInt("isLook", 0);
  Prefs::Reload();  // everything comes back from the file
  EXPECT_EQ(Prefs::GetInt("2024-07-09ReckonTime_Seconds"), 12);
  EXPECT_EQ(Prefs::GetFloat("sum"), 0.3f);
  EXPECT_EQ(Prefs::GetString("name"), "测试玩家");
  EXPECT_TRUE(Prefs::HasKey("isLook"));
  EXPECT_EQ(Prefs::GetInt("absent"), 0);
  EXPECT_EQ(Prefs::GetInt("absent", 7), 7);
  EXPECT_EQ(Prefs::GetInt("name", 5), 5) << "another kind of value reads as the default";
  // A stored integer is still a number and reads as a float, 12 as 12.0, unlike the string above,
  // which gives the default 5.
  EXPECT_EQ(Prefs::GetFloat("2024-07-09ReckonTime_Seconds"), 12.0f);
  Prefs::DeleteKey("isLook");
  // The second reload shows that the deletion reached the file and not just the values in memory.
  Prefs::Reload();
  EXPECT_FALSE(Prefs::HasKey("isLook"));
  EXPECT_TRUE(nlohmann::json::parse(Read(dir / "prefs.json")).is_object());

  // A settings file that is not JSON is kept aside, and settings start empty.
  std::ofstream(dir / "prefs.json") << "{broken";
  Prefs::Reload();
  EXPECT_EQ(Prefs::GetInt("2024-07-09ReckonTime_Seconds"), 0);
  EXPECT_EQ(Count("prefs.json.bad-"), 1u);
}

TEST_F(StorageTest, SaveStoreKeepsRecordsUnderTheirIdentifier) {
  // Its 5 coins differ from the 0 of a plain Record, so a match shows that Load returned the
  // fallback it was given.
  const Record def{5, {}};
  EXPECT_EQ(SaveStore::Load("MergePlayerData", def), def);
  const Record mine{1234, {1, 4, 9}};
  ASSERT_TRUE(SaveStore::Save("MergePlayerData", mine));
  EXPECT_TRUE(fs::exists(dir / "MergePlayerData.json"));
  EXPECT_EQ(SaveStore::Load("MergePlayerData", def), mine);

  // The first text fails to parse; the second is valid JSON whose coins is a string, so it fails
  // on conversion to Record. Both must end the same way, with the default returned and the file
  // gone from its name, so that the next Save can't destroy it.
  for (const char* bad : {"not json", "{\"coins\": \"many\"}"}) {
    std::ofstream(dir / "MergePlayerData.json") << bad;
    EXPECT_EQ(SaveStore::Load("MergePlayerData", def), def) << bad;
    EXPECT_FALSE(fs::exists(dir / "MergePlayerData.json")) << "moved aside, not left to be overwritten";
  }
  EXPECT_GE(Count("MergePlayerData.json.bad-"), 1u);
}
