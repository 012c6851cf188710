// The desktop window's first size and the placement kept between runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/WindowPlacement.h"
#include "engine/storage/Application.h"
#include "engine/storage/Prefs.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::WindowPlacement;
using PlaceArea = WindowPlacement::Area;

TEST(WindowPlacement, FirstWindowIsTheLargestNineBySixteenWithRoomForATitleBar) {
  const struct {
    PlaceArea usable;
    float dpiScale;
  } cases[] = {
      {{0, 0, 1920, 1050}, 1.0f},    // a 1080p desktop with a panel
      {{0, 0, 3840, 2112}, 2.0f},    // 4K at 192 dpi
      {{0, 24, 1366, 744}, 1.0f},    // a small laptop with a top bar
      {{0, 0, 800, 600}, 1.0f},      // a tiny one
      {{1920, 0, 1080, 1890}, 1.0f}  // a portrait monitor to the right: the width limits
  };
  for (const auto& c : cases) {
    const PlaceArea w = WindowPlacement::FirstWindow(c.usable, c.dpiScale);
    SCOPED_TRACE(std::to_string(c.usable.w) + "x" + std::to_string(c.usable.h));
    EXPECT_NEAR(static_cast<double>(w.w) / w.h, 9.0 / 16.0, 0.005);
    const int titleBar = static_cast<int>(40 * c.dpiScale);
    EXPECT_GE(w.y - c.usable.y, titleBar);
    EXPECT_LE(w.y + w.h, c.usable.y + c.usable.h);
    EXPECT_GE(w.x, c.usable.x);
    EXPECT_LE(w.x + w.w, c.usable.x + c.usable.w);
    // Largest: a few pixels more height would no longer fit with the title bar and frame.
    EXPECT_GE(w.h + titleBar + static_cast<int>(24 * c.dpiScale), std::min(c.usable.h, c.usable.w * 16 / 9));
  }
  EXPECT_GE(WindowPlacement::FirstWindow({0, 0, 3840, 2112}, 2.0f).h, 1900);  // not capped at 960
}

TEST(WindowPlacement, AKeptRectangleCountsOnlyWhileItLiesOnADisplay) {
  const std::vector<PlaceArea> displays = {{0, 0, 1920, 1050}, {1920, 0, 1080, 1890}};
  EXPECT_TRUE(WindowPlacement::Fits({100, 60, 540, 960}, displays));
  EXPECT_TRUE(WindowPlacement::Fits({2000, 100, 900, 1600}, displays));  // on the second monitor
  EXPECT_FALSE(WindowPlacement::Fits({3100, 100, 540, 960}, displays));  // that monitor is gone
  EXPECT_FALSE(WindowPlacement::Fits({1700, 60, 540, 960}, displays));   // across two displays' edge
  EXPECT_FALSE(WindowPlacement::Fits({100, 60, 100, 100}, displays));    // too small to play
  EXPECT_FALSE(WindowPlacement::Fits({100, 60, 540, 960}, {}));          // no display at all
}

TEST(WindowPlacement, KeptInPrefsAndReadBack) {
  const testing_support::TempDir dir{"nm-place"};
  engine::Application::SetPersistentDataPath(dir.path());
  engine::Prefs::Reload();
  EXPECT_EQ(WindowPlacement::Load().rect.w, 0);
  WindowPlacement p;
  p.rect = {30, 40, 450, 800};
  p.fullscreen = true;
  p.Save();
  engine::Prefs::Reload();
  const WindowPlacement back = WindowPlacement::Load();
  EXPECT_EQ(back.rect.x, 30);
  EXPECT_EQ(back.rect.y, 40);
  EXPECT_EQ(back.rect.w, 450);
  EXPECT_EQ(back.rect.h, 800);
  EXPECT_TRUE(back.fullscreen);
}

int RunWindowedPlacement(const fs::path& data, const std::string& script) {
  const fs::path file = data.parent_path() / "s.txt";
  std::ofstream(file) << script;
  const std::string cmd = "ASAN_OPTIONS=detect_leaks=0 " + std::string(NM_NUMBERMERGE_EXE) + " --data-dir " +
                          data.string() + " --script " + file.string() + " > /dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

nlohmann::json ReadPrefsFile(const fs::path& data) {
  std::ifstream in(data / "prefs.json");
  return nlohmann::json::parse(in, nullptr, false);
}

TEST(WindowPlacement, TheRealWindowIsRememberedAndRestoredWhereItFits) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  const testing_support::TempDir dir{"nm-place"};
  const fs::path data = dir / "data";
  fs::create_directories(data);
  // First run: the window is sized from the display and kept on the way out.
  const int rc = RunWindowedPlacement(data, "frames 3\nquit\n");
  if (rc == 3) GTEST_SKIP() << "no GL 3.3 window here";
  ASSERT_EQ(rc, 0);
  nlohmann::json j = ReadPrefsFile(data);
  ASSERT_TRUE(j.contains("windowW")) << j.dump();
  EXPECT_NEAR(j["windowW"].get<double>() / j["windowH"].get<double>(), 9.0 / 16.0, 0.01);
  // A size the player chose comes back.
  j["windowX"] = 20, j["windowY"] = 30, j["windowW"] = 360, j["windowH"] = 640;
  std::ofstream(data / "prefs.json") << j.dump();
  ASSERT_EQ(RunWindowedPlacement(data, "frames 3\nquit\n"), 0);
  j = ReadPrefsFile(data);
  EXPECT_EQ(j["windowW"], 360);
  EXPECT_EQ(j["windowH"], 640);
  // A place on a monitor that is no longer there does not: the window opens on the display.
  j["windowX"] = 20000;
  std::ofstream(data / "prefs.json") << j.dump();
  ASSERT_EQ(RunWindowedPlacement(data, "frames 3\nquit\n"), 0);
  j = ReadPrefsFile(data);
  EXPECT_LT(j["windowX"].get<int>(), 10000);
}

}  // namespace
