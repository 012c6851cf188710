// The real executable given a hostile command line or scenario: a clear error and the right status,
// never a lie (0 for a failed or unfinished scenario) and never an abort.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>


namespace {

namespace fs = std::filesystem;

fs::path FreshDir() {
  std::random_device rd;
  fs::path p = fs::temp_directory_path() / ("nm-cli-" + std::to_string(rd()));
  fs::create_directories(p);
  return p;
}

// Exit status of the game with these arguments; its output goes to out.
int RunGameTo(const std::string& args, const fs::path& out) {
  const std::string cmd = std::string(NM_NUMBERMERGE_EXE) + " " + args + " > " + out.string() + " 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(HostileCommandLine, EachMistakeIsAClearErrorWithItsStatus) {
  const fs::path dir = FreshDir();
  const fs::path data = dir / "data";
  auto script = [&](const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  struct Case {
    std::string args;
    int status;
    const char* says;
  };
  const std::string headless = "--headless --seed 7 --data-dir " + data.string();
  const Case cases[] = {
      {"--headless --frames 4294967296", 2, "--frames needs a whole number"},
      {"--headless --frames 4294967295", 2, "--frames needs a whole number"},
      {"--headless --frames 99999999999999999999", 2, "--frames needs a whole number"},
      {"--headless --frames -1", 2, "--frames needs a whole number"},
      {"--headless --data-dir ''", 2, "--data-dir needs a folder"},
      {headless + " --script " + dir.string(), 2, "not a regular file"},
      {headless + " --script " + (dir / "none.txt").string(), 2, "cannot read scenario"},
      {headless + " --frames 30 --script " + script("long.txt", "wait 100\nquit\n"), 1, "unfinished"},
      {headless + " --script " + script("pointer.txt", "wait 4\nexpect file persistentInfo.json /Day/99999999999999999999 == 1\n"),
       1, "/Day/99999999999999999999 is not in persistentInfo.json"},
      {headless + " --script " + script("frames.txt", "frames 1e20\n"), 1, "out of range"},
      {headless + " --script " + script("inf.txt", "press inf 3\n"), 1, "is not a number"},
      {headless + " --script " + script("zero.txt", "frames 1\nexpect file /dev/zero /a == 1\n"), 1, "not a regular file"},
  };
  for (const Case& c : cases) {
    const fs::path out = dir / "out.txt";
    EXPECT_EQ(RunGameTo(c.args, out), c.status) << c.args;
    const std::string text = ReadAll(out);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.args << "\n" << text;
  }
  fs::remove_all(dir);
}

TEST(HostileCommandLine, ASecondGameOnOneDataFolderIsRefusedWithStatusFour) {
  const fs::path dir = FreshDir();
  const fs::path data = dir / "data";
  std::ofstream(dir / "stay.txt") << "wait 100000\nquit\n";  // ends only when killed
  const pid_t first = ::fork();
  if (first == 0) {
    const std::string exe = NM_NUMBERMERGE_EXE;
    const std::string script = (dir / "stay.txt").string();
    const std::string folder = data.string();
    ::execl(exe.c_str(), exe.c_str(), "--headless", "--data-dir", folder.c_str(), "--script", script.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Wait (bounded) until the first game has written its save, which it does only once it holds the
  // folder. Probing with a lock of our own could take the folder from under the starting game.
  bool held = false;
  for (int i = 0; i < 6000 && !held; ++i) {
    held = fs::exists(data / "persistentInfo.json");
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(held) << "the first game never took its folder";
  const fs::path out = dir / "second.txt";
  EXPECT_EQ(RunGameTo("--headless --frames 5 --data-dir " + data.string(), out), 4);
  const std::string text = ReadAll(out);
  EXPECT_NE(text.find("in use by another Number Merge"), std::string::npos) << text;
  int lines = 0;
  for (char ch : text) lines += ch == '\n';
  EXPECT_EQ(lines, 1) << "one line: " << text;

  ::kill(first, SIGKILL);
  int status = 0;
  ::waitpid(first, &status, 0);
  // Killed without any clean-up: the folder is free again at once.
  EXPECT_EQ(RunGameTo("--headless --frames 5 --data-dir " + data.string(), out), 0) << ReadAll(out);
  fs::remove_all(dir);
}
