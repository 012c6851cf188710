// The log file: control characters from peers are written visibly, and the file rotates instead of
// growing without bound.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

TEST(LogFile, EscapesControlCharactersAndRotates) {
  char pattern[] = "/tmp/nm-log-XXXXXX";
  // mkdtemp fills in the six X in place, so pattern has to be a writable array and not a pointer
  // to a literal.
  const fs::path dir = mkdtemp(pattern);
  const fs::path file = dir / "numbermerge.log";
  engine::Log::OpenFile(file.string(), 4096, 2);
  engine::Log::Info("reply: ok\x1b[2J\r\nforged [error] line\x07");
  engine::Log::OpenFile(file.string(), 4096, 2);  // flushes what was written
  {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    // The doubled backslashes look for visible characters: the single escape byte must have become
    // the four characters \x1b.
    EXPECT_NE(text.find("reply: ok\\x1b[2J\\r\\nforged [error] line\\x07"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one message, one line";
  }
  EXPECT_TRUE(engine::Log::Contains("ok\x1b[2J")) << "listeners and checks still see the text as sent";

  const std::string line(100, 'x');
  // 300 lines of at least 101 bytes come to over 30,000 bytes, while three files of 4096 hold
  // about 12,000, so the oldest content has to be dropped along the way.
  for (int i = 0; i < 300; ++i) engine::Log::Warn(line);  // warnings flush at once
  EXPECT_TRUE(fs::exists(file));
  EXPECT_TRUE(fs::exists(dir / "numbermerge.1.log"));
  EXPECT_TRUE(fs::exists(dir / "numbermerge.2.log"));
  EXPECT_FALSE(fs::exists(dir / "numbermerge.3.log"));
  // The extra 200 bytes leave room for one last line, 100 characters plus its prefix, to pass the
  // limit.
  for (const auto& e : fs::directory_iterator(dir)) EXPECT_LE(fs::file_size(e.path()), 4096u + 200u) << e.path();
  fs::remove_all(dir);
}
