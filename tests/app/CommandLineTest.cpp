// The command line a desktop user expects: --version, a --help with a line per option and the exit
// statuses, --option=value, and a normal start that prints nothing.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CliResult {
  int status;
  std::string output;
};

CliResult RunCli(const std::string& args) {
  std::random_device rd;
  const fs::path out = fs::temp_directory_path() / ("nm-cl-" + std::to_string(rd()) + ".txt");
  const std::string cmd = std::string(NM_NUMBERMERGE_EXE) + " " + args + " > " + out.string() + " 2>&1";
  const int rc = std::system(cmd.c_str());
  std::ifstream in(out);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(out);
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, text};
}

fs::path FreshCliDir() {
  std::random_device rd;
  fs::path p = fs::temp_directory_path() / ("nm-cl-data-" + std::to_string(rd()));
  fs::create_directories(p);
  return p;
}

}  // namespace

TEST(CommandLine, VersionNamesTheGameItsVersionAndCommit) {
  for (const char* flag : {"--version", "-v"}) {
    const CliResult r = RunCli(flag);
    EXPECT_EQ(r.status, 0) << flag;
    EXPECT_EQ(r.output.rfind("numbermerge (Number Merge) 1.", 0), 0u) << r.output;
    EXPECT_NE(r.output.find("\ncommit "), std::string::npos) << r.output;
  }
}

TEST(CommandLine, HelpHasALinePerOptionAndTheExitStatuses) {
  const CliResult r = RunCli("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* option : {"--help", "--version", "--headless", "--data-dir DIR", "--seed N", "--script FILE",
                             "--frames N", "--window WxH", "--time-endpoint URL", "--font FILE", "--log-level LEVEL",
                             "--host-sim MODE", "--autoplay"}) {
    // The option opens its own line, its explanation after it on the same line.
    const std::string at = std::string(" ") + option + " ";
    const size_t pos = r.output.find(at);
    ASSERT_NE(pos, std::string::npos) << option << "\n" << r.output;
    const size_t lineStart = r.output.rfind('\n', pos) + 1;
    const size_t lineEnd = r.output.find('\n', pos);
    const std::string line = r.output.substr(lineStart, lineEnd - lineStart);
    EXPECT_GT(line.size(), at.size() + 28) << "no explanation: " << line;
  }
  for (const char* status : {"\n  0 ", "\n  1 ", "\n  2 ", "\n  3 ", "\n  4 "}) {
    EXPECT_NE(r.output.find(status), std::string::npos) << "exit status" << status;
  }
  EXPECT_NE(r.output.find("Exit status:"), std::string::npos);
  EXPECT_NE(r.output.find(".local/share/NumberMerge"), std::string::npos) << "where the save lives";
}

TEST(CommandLine, AValueMayFollowAnEqualsSign) {
  const fs::path data = FreshCliDir();
  const fs::path script = data / "s.txt";
  std::ofstream(script) << "frames 2\nquit\n";
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"--headless --seed=3 --frames=5 --data-dir=" + (data / "d").string(), 0, ""},
      {"--headless --log-level=error --data-dir=" + (data / "d").string() + " --script=" + script.string(), 0, ""},
      {"--headless --seed=x", 2, "--seed needs a whole number"},
      {"--headless --frames=", 2, "--frames needs a whole number"},
      {"--headless --data-dir=", 2, "--data-dir needs a folder"},
      {"--headless=yes", 2, "--headless takes no value"},
      {"--version=2", 2, "--version takes no value"},
      {"--seeds=3", 2, "unknown option --seeds=3"},
  };
  for (const Case& c : cases) {
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
  }
  fs::remove_all(data);
}

TEST(CommandLine, ANormalStartPrintsNothing) {
  const fs::path data = FreshCliDir();
  const CliResult r = RunCli("--headless --frames 300 --seed 5 --data-dir " + data.string());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, "");
  // What the terminal no longer shows is still in the log.
  std::ifstream log(data / "logs" / "numbermerge.log");
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("save and settings in"), std::string::npos) << text;
  fs::remove_all(data);
}
