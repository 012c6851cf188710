/*
 * Checks which messages reach the log file at each level. For each level the test opens a file of
 * its own, writes a debug line and then a warning, and reads the file back with ReadAll. The order
 * matters: the warning flushes, so the debug line would be on disk if it had been written at all.
 * The level is state shared by the whole process, so it goes back to info at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Developer chatter reaches the log file only at the debug level; the line is kept for checks at any level.
TEST(Log, DebugLinesAreWrittenOnlyAtTheDebugLevel) {
  char pattern[] = "/tmp/nm-log-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  const struct {
    const char* level;
    bool written;
  } cases[] = {{"info", false}, {"debug", true}, {"trace", true}, {"warn", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const std::filesystem::path file = dir / (std::string(c.level) + ".log");
    engine::Log::OpenFile(file.string());
    ASSERT_TRUE(engine::Log::SetLevel(c.level));
    engine::Log::ClearHistory();
    const std::string chatter = std::string("chatter at ") + c.level;
    engine::Log::Debug(chatter);
    engine::Log::Warn("flushes the file");
    EXPECT_EQ(ReadAll(file).find(chatter) != std::string::npos, c.written);
    EXPECT_NE(ReadAll(file).find("flushes the file"), std::string::npos);
    EXPECT_TRUE(engine::Log::Contains(chatter));
  }
  engine::Log::SetLevel("info");
  std::error_code ec;
  // The error_code overload keeps a failed cleanup from throwing.
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
