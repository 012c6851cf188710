// The data folder as a hostile file system or a second copy of the game would treat it.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Prefs.h"

namespace fs = std::filesystem;
using engine::AtomicFile;

namespace {

// Gives each test a new folder under /tmp and points the data path and the settings at it. The
// tests then put awkward files there themselves and look at what the storage classes leave behind.
class HostileFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::ResetForTests();
    engine::Log::ClearHistory();
    // mkdtemp writes the final name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/nm-hostile-XXXXXX";
    dir = mkdtemp(pattern);
    engine::Application::SetPersistentDataPath(dir);
    // The settings are reloaded after the path is set, so that they come from the new folder and
    // not from the one before.
    engine::Prefs::Reload();
  }
  void TearDown() override {
    std::error_code ec;
    // The error code overload reports a failed removal without throwing out of the tear-down.
    fs::remove_all(dir, ec);
    engine::Prefs::Reload();
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Lists the copies set aside for a file, recognised by a name that starts with the file's own
  // name and ".bad-".
  std::vector<fs::path> Kept(const std::string& name) const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir)) {
      if (e.path().filename().string().rfind(name + ".bad-", 0) == 0) out.push_back(e.path());
    }
    return out;
  }
  fs::path dir;
};

}  // namespace

// Opening a FIFO that has no writer can block, and /dev/zero never ends, so the kind of file has
// to be settled before its content is read. The link to /dev/zero is judged by its target.
TEST_F(HostileFolder, ReadTakesOnlyRegularFilesWithinTheCap) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    AtomicFile::ReadStatus status;
    const char* why;
  };
  const Case cases[] = {
      {"regular", [](const fs::path& p) { std::ofstream(p) << "{}"; }, AtomicFile::ReadStatus::Ok, ""},
      {"missing", [](const fs::path&) {}, AtomicFile::ReadStatus::Missing, ""},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, AtomicFile::ReadStatus::Unreadable,
       "not a regular file"},
      {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, AtomicFile::ReadStatus::Unreadable,
       "not a regular file"},
      {"folder", [](const fs::path& p) { fs::create_directories(p); }, AtomicFile::ReadStatus::Unreadable,
       "not a regular file"},
      {"sparse 17 MB", [](const fs::path& p) {
         std::ofstream(p) << "x";
         // Growing the file leaves a hole after the first byte, so it reports 17 MB while taking
         // hardly any disk space.
         fs::resize_file(p, 17u * 1024 * 1024);
       },
       AtomicFile::ReadStatus::Unreadable, "larger than"},
  };
  for (const Case& c : cases) {
    const fs::path p = dir / (std::string("f-") + std::to_string(&c - cases));
    c.make(p);
    // The old content shows that a failed read empties the output, so a caller can't mistake
    // earlier text for the file's.
    std::string text = "stale", why;
    EXPECT_EQ(AtomicFile::Read(p, &text, &why), c.status) << c.what;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    if (c.status != AtomicFile::ReadStatus::Ok) {
      EXPECT_TRUE(text.empty()) << c.what;
    }
  }
}

TEST_F(HostileFolder, KeptCopiesNeverOverwriteEachOtherWithinOneSecond) {
  const fs::path file = dir / "persistentInfo.json";
  std::set<std::string> kept;
  for (int i = 0; i < 150; ++i) {
    std::ofstream(file) << "copy " << i;
    const fs::path moved = AtomicFile::MoveAside(file);
    ASSERT_FALSE(moved.empty()) << i;
    // Each copy is read straight after its move, which proves it arrived whole. The count of files
    // at the end proves that no later move replaced it.
    kept.insert(Read(moved));
  }
  EXPECT_EQ(kept.size(), 150u) << "every copy is still there";
  EXPECT_EQ(Kept("persistentInfo.json").size(), 150u);
}

TEST_F(HostileFolder, UnreadableSettingsAreKeptAsideNotReplaced) {
  const fs::path prefs = dir / "prefs.json";
  // The last one nests 100 000 deep: read as it was, the next write would overflow the stack.
  const std::string cases[] = {"[\"sum\", 12.5]", "{\"sum\": 12.5,", "\xff\xfe{}",
                               "{\"sum\":1,\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}"};
  // The cases are valid JSON that is not an object, a cut-off object, bytes that are not UTF-8,
  // and nesting too deep to accept. Copies from the round before are removed first, so exactly one
  // must appear, and it must hold the original bytes even after SetFloat has written new settings.
  for (const std::string& text : cases) {
    for (const fs::path& k : Kept("prefs.json")) fs::remove(k);
    std::ofstream(prefs, std::ios::binary) << text;
    engine::Prefs::Reload();
    EXPECT_FALSE(engine::Prefs::HasKey("sum"));
    engine::Prefs::SetFloat("sum", 1.0f);
    const auto kept = Kept("prefs.json");
    ASSERT_EQ(kept.size(), 1u) << text.substr(0, 40);
    EXPECT_EQ(Read(kept[0]), text);
    EXPECT_TRUE(engine::Log::Contains("settings file unreadable"));
  }
  // A FIFO in its place neither blocks nor is overwritten.
  fs::remove(prefs);
  ASSERT_EQ(::mkfifo(prefs.c_str(), 0644), 0);
  engine::Prefs::Reload();
  EXPECT_EQ(engine::Prefs::GetInt("sum", 7), 7);
  // After the reload the FIFO no longer stands under the settings name: there is either nothing or
  // a regular file.
  EXPECT_TRUE(fs::is_regular_file(prefs) || !fs::exists(prefs));
}

// Each number is valid JSON but too large for the type asked for: a float ends near 3.4e38, and
// 18446744073709551615 is 2^64 - 1, far beyond an int. The caller's default comes back in place of
// a converted value.
TEST_F(HostileFolder, HugeNumbersInSettingsReadAsTheDefault) {
  std::ofstream(dir / "prefs.json") << "{\"a\":1e308,\"b\":18446744073709551615,\"c\":-1e300}";
  engine::Prefs::Reload();
  EXPECT_EQ(engine::Prefs::GetFloat("a", 2.5f), 2.5f);
  EXPECT_EQ(engine::Prefs::GetInt("b", 3), 3);
  EXPECT_EQ(engine::Prefs::GetFloat("c", 1.5f), 1.5f);
}

TEST_F(HostileFolder, TwoWritersAndAReaderNeverSeeATornFile) {
  // Two processes rewrite one file as fast as they can while this one reads it: every read is one whole
  // version. A shared temporary name would splice the two writes.
  const fs::path file = dir / "persistentInfo.json";
  // The two texts differ in both letter and length, so a mixed or shortened file equals neither.
  const std::string a(40000, 'a'), b(30000, 'b');
  // A whole version is in place before the writers start, so the reader has something to find from
  // its first pass.
  ASSERT_TRUE(AtomicFile::Write(file, a));
  auto writer = [&](const std::string& text) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      // Each write must succeed whole: with one shared temporary, one writer's rename takes the other's
      // half-written file, and the other's rename then finds nothing.
      int failed = 0;
      for (int i = 0; i < 400; ++i) failed += !AtomicFile::Write(file, text);
      ::_exit(failed == 0 ? 0 : 1);
    }
    return pid;
  };
  const pid_t pa = writer(a), pb = writer(b);
  int torn = 0, reads = 0;
  for (int i = 0; i < 3000; ++i) {
    std::string text;
    if (AtomicFile::Read(file, &text) != AtomicFile::ReadStatus::Ok) continue;
    ++reads;
    torn += text != a && text != b;
  }
  int status = 0;
  ::waitpid(pa, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ::waitpid(pb, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Reads that fail are skipped above, so without this check a run in which none succeeded would
  // pass with no torn files.
  EXPECT_GT(reads, 0);
  EXPECT_EQ(torn, 0);
  size_t leftovers = 0;
  for (const auto& e : fs::directory_iterator(dir)) leftovers += e.path().filename().string().find(".tmp") != std::string::npos;
  EXPECT_EQ(leftovers, 0u) << "no temporary is left behind";
}

// The lock also excludes a second holder within the same process. A refusal sets inUse, which lets
// the caller tell a busy folder from another failure, and Release frees the folder at once.
TEST_F(HostileFolder, OneLockPerFolderThatEndsWithItsProcess) {
  engine::DataFolderLock first, second;
  std::string why;
  bool inUse = false;
  ASSERT_TRUE(first.Acquire(dir, &why));
  EXPECT_FALSE(second.Acquire(dir, &why, &inUse));
  EXPECT_TRUE(inUse);
  EXPECT_NE(why.find("in use"), std::string::npos) << why;
  first.Release();
  EXPECT_TRUE(second.Acquire(dir, &why)) << why;
  second.Release();

  // A process that holds the lock and dies (no clean-up at all) leaves the folder free.
  const pid_t pid = ::fork();
  if (pid == 0) {
    engine::DataFolderLock held;
    if (!held.Acquire(dir, nullptr)) ::_exit(1);
    ::_exit(0);  // no destructor runs
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The child reports 0 only if it really got the lock; otherwise the last Acquire would prove
  // nothing about a dead holder.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(first.Acquire(dir, &why)) << why;
}
