#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/storage/SaveWriter.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::SaveWriter;

namespace {

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A record whose length follows its number, so a torn or mixed file shows.
std::string RecordText(int n) {
  const int k = n < 0 ? -n : n;
  return nlohmann::json{{"n", n}, {"pad", std::string(static_cast<size_t>(100 + (k % 97) * 40), static_cast<char>('a' + k % 26))}}
             .dump() +
         "\n";
}
bool IsWholeRecord(const std::string& text, int* n) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object() || !j.contains("n") || !j["n"].is_number_integer()) return false;
  *n = j["n"].get<int>();
  return text == RecordText(*n);
}

// Marks the file with whatever `value` holds at the frame's end.
void Mark(const fs::path& file, const int* value) {
  SaveWriter::MarkDirty(file, [value]() -> SaveWriter::Bytes { return [n = *value] { return RecordText(n); }; });
}

class SaveWriterTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::World::ResetForTests(); }
  testing_support::TempDir dir{"nm-writer"};
  fs::path File() const { return dir.path() / "record.json"; }
};

TEST_F(SaveWriterTest, ChangesOfOneFrameMakeOneWriteOfTheStateAtTheFramesEnd) {
  int value = 1;
  SaveWriter::Flush();
  const uint64_t before = SaveWriter::WritesDone();
  SaveWriter::BeginFrame();
  for (value = 1; value <= 3; ++value) Mark(File(), &value);  // three changes, as a purchase makes
  value = 7;  // changed again after the last mark: the end of the frame sees this
  EXPECT_FALSE(fs::exists(File())) << "nothing is written inside the frame";
  SaveWriter::EndFrame();
  SaveWriter::Flush();
  EXPECT_EQ(SaveWriter::WritesDone() - before, 1u);
  EXPECT_EQ(Read(File()), RecordText(7));
}

TEST_F(SaveWriterTest, NewestStateWinsOverManyFramesAndEachFileGetsItsOwn) {
  int a = 0, b = 0;
  const fs::path other = dir.path() / "other.json";
  for (int frame = 1; frame <= 200; ++frame) {
    SaveWriter::BeginFrame();
    a = frame;
    Mark(File(), &a);
    if (frame % 3 == 0) {
      b = -frame;
      Mark(other, &b);
    }
    SaveWriter::EndFrame();
  }
  SaveWriter::Flush();
  EXPECT_EQ(Read(File()), RecordText(200));
  EXPECT_EQ(Read(other), RecordText(-198));
}

TEST_F(SaveWriterTest, OutsideAFrameTheWriteIsMadeAtOnceAfterAnyQueuedOne) {
  int value = 5;
  SaveWriter::BeginFrame();
  Mark(File(), &value);
  SaveWriter::EndFrame();
  value = 6;
  Mark(File(), &value);  // no frame: written before MarkDirty returns, after the frame's write
  EXPECT_EQ(Read(File()), RecordText(6));
  SaveWriter::Flush();
  EXPECT_EQ(Read(File()), RecordText(6));
}

TEST_F(SaveWriterTest, AFailedWriteIsReportedOnTheMainThreadAndTheNextOneGoesThrough) {
  const fs::path missing = dir.path() / "no-such-folder" / "record.json";
  std::string reported;
  int reports = 0;
  SaveWriter::BeginFrame();
  SaveWriter::MarkDirty(
      missing, [] { return SaveWriter::Bytes([] { return std::string("{}\n"); }); },
      [&](const std::string& error) {
        reported = error;
        ++reports;
      });
  SaveWriter::EndFrame();
  SaveWriter::Flush();
  EXPECT_EQ(reports, 1);
  EXPECT_NE(reported.find("no-such-folder"), std::string::npos) << reported;
  fs::create_directory(missing.parent_path());
  int value = 9;
  SaveWriter::BeginFrame();
  Mark(missing, &value);
  SaveWriter::EndFrame();
  SaveWriter::Flush();
  EXPECT_EQ(Read(missing), RecordText(9));
  EXPECT_EQ(reports, 1);
}

// A child process changes the record every frame, as fast as it can, through the writer; it is killed at
// a random moment. Whatever moment that was, the file is one whole record the child handed over.
TEST_F(SaveWriterTest, KilledDuringABurstOfChangesLeavesOneWholeRecord) {
  {
    std::ofstream(File(), std::ios::binary) << RecordText(0);
  }
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> delayUs(0, 20000);
  int newer = 0;
  for (int round = 0; round < 100; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int value = 0;
      for (int frame = 1;; ++frame) {
        SaveWriter::BeginFrame();
        for (int change = 0; change < 3; ++change) {
          value = frame * 3 + change;
          Mark(File(), &value);
        }
        SaveWriter::EndFrame();
      }
    }
    usleep(static_cast<useconds_t>(delayUs(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const std::string text = Read(File());
    int n = -1;
    ASSERT_TRUE(IsWholeRecord(text, &n)) << "round " << round << ": " << text.size() << " bytes";
    EXPECT_TRUE(n == 0 || n % 3 == 2) << "round " << round << ": only a frame's last state is written, got " << n;
    newer += n != 0;
  }
  EXPECT_GT(newer, 0) << "the child never got a write through";
  for (const auto& e : fs::directory_iterator(dir.path())) {
    // A kill can leave a temporary behind, never a second record under the real name.
    EXPECT_TRUE(e.path() == File() || e.path().filename().string().rfind("record.json.tmp-", 0) == 0)
        << e.path();
  }
}

}  // namespace
