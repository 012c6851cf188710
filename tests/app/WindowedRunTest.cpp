// The real game in a real window (under Xvfb in CI): the loading screen is drawn and readable.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

int RunGame(const std::string& args, bool windowed = false, const fs::path& cwd = {}) {
  // The GL driver is unloaded before the leak check runs, so its own allocations show up unnamed and
  // cannot be suppressed: windowed runs check memory errors, headless runs check leaks too.
  const std::string env = windowed ? "ASAN_OPTIONS=detect_leaks=0 " : "";
  const std::string cd = cwd.empty() ? "" : "cd " + cwd.string() + " && ";
  const std::string cmd = cd + env + std::string(NM_NUMBERMERGE_EXE) + " " + args + " > /dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

struct ShotStats {
  int distinctColours = 0;
  double lightShare = 0;  // white text on the warm backdrop
};

ShotStats Analyse(const fs::path& png) {
  ShotStats st;
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return st;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  std::set<uint32_t> colours;
  long light = 0;
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const uint8_t* p = px + y * s->pitch + x * 4;
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
      if (p[0] > 240 && p[1] > 240 && p[2] > 240) ++light;
    }
  }
  st.distinctColours = static_cast<int>(colours.size());
  st.lightShare = static_cast<double>(light) / (static_cast<double>(s->w) * s->h);
  SDL_FreeSurface(s);
  return st;
}

TEST(WindowedRun, LoadingScreenScreenshotIsDrawnWithText) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  const testing_support::TempDir dir{"nm-win"};
  const fs::path shot = dir / "splash.png";
  const fs::path script = dir / "shot.txt";
  std::ofstream(script) << "frames 20\nexpect Splash/Text text contains %\nshot " << shot.string() << "\nquit\n";
  const int rc =
      RunGame("--seed 1 --window 360x640 --data-dir " + (dir / "data").string() + " --script " + script.string(), true);
  if (rc == 3) GTEST_SKIP() << "no GL 3.3 window here";
  ASSERT_EQ(rc, 0);
  ASSERT_TRUE(fs::exists(shot));
  const ShotStats st = Analyse(shot);
  std::printf("screenshot: %s (%d colours, %.2f%% text-white)\n", shot.string().c_str(), st.distinctColours,
              st.lightShare * 100);
  EXPECT_GT(st.distinctColours, 20);  // a backdrop, a bar and anti-aliased text, not a cleared screen
  EXPECT_GT(st.lightShare, 0.002);    // the title and the percentage label
}

TEST(WindowedRun, QuitFromAScriptClosesCleanly) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  const testing_support::TempDir dir{"nm-win"};
  const fs::path script = dir / "quit.txt";
  std::ofstream(script) << "frames 3\nquit\n";
  const int rc = RunGame("--data-dir " + (dir / "data").string() + " --script " + script.string(), true);
  if (rc == 3) GTEST_SKIP() << "no GL 3.3 window here";
  EXPECT_EQ(rc, 0);
}

// The player-facing scenarios played in a real window take their screenshots, and those show a screen.
TEST(WindowedRun, ScenariosTakeReadableScreenshots) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  const struct {
    const char* scenario;
    const char* shot;
  } cases[] = {{"home_launch", "home_launch.png"}, {"hb_newcomer", "hb_newcomer.png"}};
  for (const auto& c : cases) {
    const testing_support::TempDir dir{"nm-win"};
    const fs::path script = fs::path(NM_SOURCE_DIR) / "tests" / "e2e" / (std::string(c.scenario) + ".txt");
    // Screenshots land in the working folder, as a player's would.
    const int rc =
        RunGame("--seed 7 --window 540x960 --data-dir " + (dir / "data").string() + " --script " + script.string(),
                true, dir.path());
    if (rc == 3) GTEST_SKIP() << "no GL 3.3 window here";
    ASSERT_EQ(rc, 0) << c.scenario;
    const ShotStats st = Analyse(dir / c.shot);
    std::printf("screenshot: %s (%d colours)\n", (dir / c.shot).string().c_str(), st.distinctColours);
    EXPECT_GT(st.distinctColours, 100) << c.scenario;
  }
}

TEST(CommandLine, UnknownOptionPrintsUsageAndExitsTwo) {
  EXPECT_EQ(RunGame("--no-such-option"), 2);
  EXPECT_EQ(RunGame("--frames many"), 2);
  const testing_support::TempDir dir{"nm-win"};
  EXPECT_EQ(RunGame("--headless --frames 5 --data-dir " + (dir / "d").string()), 0);
}

TEST(CommandLine, BrokenTableStopsStartUpWithItsName) {
  // A copy of the assets with one table broken: the game names it and exits non-zero before any frame.
  const testing_support::TempDir dir{"nm-win"};
  fs::copy(fs::path(NM_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
  std::ofstream(dir / "assets" / "config" / "SignInInfo.json") << "[ {\"Id\": 1, ";
  const std::string out = (dir / "out.txt").string();
  const std::string cmd = "NM_ASSETS=" + (dir / "assets").string() + " " + std::string(NM_NUMBERMERGE_EXE) +
                          " --headless --frames 5 --data-dir " + (dir / "data").string() + " > " + out + " 2>&1";
  const int rc = std::system(cmd.c_str());
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1);
  std::ifstream in(out);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("SignInInfo"), std::string::npos) << text;
}

}  // namespace
