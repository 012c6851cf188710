// The real game in a real window (under Xvfb in CI): the loading screen is drawn and readable.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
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

namespace screen_fit {

struct Frame {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * w + x) * 3]; }
};

Frame Load(const fs::path& png) {
  Frame f;
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return f;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB24, 0);
  SDL_FreeSurface(raw);
  f.w = s->w;
  f.h = s->h;
  f.rgb.resize(static_cast<size_t>(f.w) * f.h * 3);
  for (int y = 0; y < f.h; ++y) {
    std::copy_n(static_cast<const uint8_t*>(s->pixels) + y * s->pitch, f.w * 3, f.rgb.begin() + static_cast<long>(y) * f.w * 3);
  }
  SDL_FreeSurface(s);
  return f;
}

// The 9:16 area the game draws in, centred in the window (rows counted from the top).
struct Area {
  int x, y, w, h;
};
Area GameArea(int w, int h) {
  if (static_cast<long>(w) * 16 > static_cast<long>(h) * 9) return {(w - h * 9 / 16) / 2, 0, h * 9 / 16, h};
  return {0, (h - w * 16 / 9) / 2, w, w * 16 / 9};
}

bool Near(const uint8_t* p, int r, int g, int b, int tol) {
  return std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol;
}
// The flat orange rim of a HUD button (lit tiles never stay this exact colour for long).
bool HudRim(const uint8_t* p) { return Near(p, 255, 150, 30, 3); }
// The field's wooden floor, lit or in shade.
bool Plank(const uint8_t* p) {
  const int r = p[0], g = p[1], b = p[2];
  return r >= 95 && r <= 215 && r - g >= 25 && r - g <= 70 && g - b >= 18 && g - b <= 60;
}
// An empty cell of the classic board.
bool Slot(const uint8_t* p) { return Near(p, 210, 196, 187, 9); }

// The longest run of floor pixels in any row of the area: the floor row when the whole floor is in view.
int LongestFloorRun(const Frame& f, const Area& a) {
  int best = 0;
  for (int y = a.y; y < a.y + a.h; ++y) {
    int run = 0;
    for (int x = a.x; x < a.x + a.w; ++x) {
      run = Plank(f.At(x, y)) ? run + 1 : 0;
      best = std::max(best, run);
    }
  }
  return best;
}

}  // namespace screen_fit

// The field's floor and the four classic columns are in the frame and clear of the HUD, at portrait,
// landscape and square window sizes; the pictures stay in the build folder (screen_fit/) to look at.
TEST(WindowedRun, FieldAndClassicBoardFitEveryWindowShape) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  using namespace screen_fit;
  const fs::path keep = fs::current_path() / "screen_fit";
  fs::create_directories(keep);
  const char* sizes[] = {"540x960", "720x1280", "1280x720", "600x600"};
  for (const char* size : sizes) {
    SCOPED_TRACE(size);
    const testing_support::TempDir dir{"nm-fit"};
    fs::create_directories(dir / "data");
    // Classic mode is open in this save.
    fs::copy_file(fs::path(NM_SOURCE_DIR) / "tests" / "e2e" / "classic_play.save.json", dir / "data" / "persistentInfo.json");
    const std::string tag = std::string(size);
    const fs::path field = keep / ("field_" + tag + ".png"), home = keep / ("home_" + tag + ".png"),
                   board = keep / ("classic_" + tag + ".png");
    const fs::path script = dir / "fit.txt";
    std::ofstream(script) << "wait 3\nshot " << field.string() << "\nclick GamePanel/homeBtn\nclick BackHomePanel/Box/sureBtn\n"
                          << "wait 0.5\nshot " << home.string() << "\nclick HomePanel/classicBtn\nwait 1\nshot "
                          << board.string() << "\nquit\n";
    const int rc = RunGame("--seed 5 --window " + tag + " --data-dir " + (dir / "data").string() + " --script " +
                               script.string(),
                           true);
    if (rc == 3) GTEST_SKIP() << "no GL 3.3 window here";
    ASSERT_EQ(rc, 0);

    const Frame f = Load(field);
    ASSERT_GT(f.w, 0);
    const Area a = GameArea(f.w, f.h);
    // The floor spans most of the field's width in one unbroken row: nothing of the HUD lies on it.
    EXPECT_GT(LongestFloorRun(f, a), a.w * 55 / 100) << field;
    // Outside a portrait window's area the bars stay black.
    if (a.x > 0) {
      EXPECT_TRUE(Near(f.At(a.x / 2, f.h / 2), 0, 0, 0, 2)) << field;
    }

    const Frame c = Load(board);
    ASSERT_GT(c.w, 0);
    int x0 = c.w, x1 = -1, y0 = c.h, y1 = -1;
    for (int y = a.y; y < a.y + a.h; ++y) {
      for (int x = a.x; x < a.x + a.w; ++x) {
        if (!Slot(c.At(x, y))) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    ASSERT_GE(x1, 0) << board;
    // The board keeps a margin to the frame's edges …
    EXPECT_GT(x0, a.x + a.w / 50) << board;
    EXPECT_LT(x1, a.x + a.w - a.w / 50) << board;
    EXPECT_GT(y0, a.y + a.h / 50) << board;
    EXPECT_LT(y1, a.y + a.h - a.h / 50) << board;
    // … empty cells show in each of its four columns …
    for (int col = 0; col < 4; ++col) {
      int n = 0;
      const int cx0 = x0 + (x1 - x0) * col / 4, cx1 = x0 + (x1 - x0) * (col + 1) / 4;
      for (int y = y0; y <= y1; ++y) {
        for (int x = cx0; x < cx1; ++x) n += Slot(c.At(x, y)) ? 1 : 0;
      }
      EXPECT_GT(n, (cx1 - cx0) * (y1 - y0) / 10) << board << " column " << col;
    }
    // … and no HUD button lies on it.
    int hud = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) hud += HudRim(c.At(x, y)) ? 1 : 0;
    }
    EXPECT_LT(hud, 20) << board;  // a button's rim alone is hundreds

    EXPECT_GT(Analyse(home).distinctColours, 100) << home;
  }
}

// Without any display the game says so in one line and stops with status 3, instead of running unseen.
TEST(CommandLine, NoDisplayGivesOneLineAndStatusThree) {
  const testing_support::TempDir dir{"nm-win"};
  const fs::path out = dir / "out.txt";
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 " +
                          std::string(NM_NUMBERMERGE_EXE) + " --data-dir " + (dir / "data").string() + " > " +
                          out.string() + " 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  EXPECT_EQ(WEXITSTATUS(rc), 3);
  std::ifstream in(out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no display"), std::string::npos) << lines[0];
}

// A dozen drops recorded through SDL's disk audio driver: the effects over the music never reach full
// scale, and something was heard at all.
TEST(WindowedRun, RecordedPlayNeverClips) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  const testing_support::TempDir dir{"nm-audio"};
  const fs::path script = dir / "drops.txt", raw = dir / "out.raw";
  {
    std::ofstream s(script);
    s << "wait 2.5\n";
    for (int x : {130, 590, 360, 200, 520, 300, 450, 250, 400, 360, 150, 570}) s << "drag 360 1000 " << x << " 1000 0.1\nwait 0.45\n";
    s << "wait 1\nquit\n";
  }
  const std::string cmd = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw.string() + " ASAN_OPTIONS=detect_leaks=0 " +
                          std::string(NM_NUMBERMERGE_EXE) + " --seed 4 --window 360x640 --data-dir " +
                          (dir / "data").string() + " --script " + script.string() + " > /dev/null 2>&1";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc));
  if (WEXITSTATUS(rc) == 3) GTEST_SKIP() << "no GL 3.3 window here";
  ASSERT_EQ(WEXITSTATUS(rc), 0);
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44100u * 4) << "the disk driver wrote no sound";  // signed 16-bit stereo
  long atFullScale = 0;
  int loudest = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    int16_t v;
    std::memcpy(&v, &bytes[i], 2);
    const int a = std::abs(static_cast<int>(v));
    loudest = std::max(loudest, a);
    if (a >= 32767) ++atFullScale;
  }
  std::printf("loudest sample %d of 32767\n", loudest);
  EXPECT_EQ(atFullScale, 0);
  EXPECT_GT(loudest, 2000);  // the merges and drops were heard
}

namespace {

// One windowed run recorded through SDL's disk audio driver: the samples (signed 16-bit, both channels
// interleaved), or none when the run could not open a window (exit status in *rc).
std::vector<int16_t> RecordRun(const fs::path& dir, const std::string& name, const std::string& script, const fs::path& save,
                               int* rc) {
  const fs::path file = dir / (name + ".txt"), raw = dir / (name + ".raw"), data = dir / ("data_" + name);
  std::ofstream(file) << script;
  fs::create_directories(data);
  if (!save.empty()) fs::copy_file(save, data / "persistentInfo.json", fs::copy_options::overwrite_existing);
  const std::string cmd = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw.string() + " ASAN_OPTIONS=detect_leaks=0 " +
                          std::string(NM_NUMBERMERGE_EXE) + " --seed 4 --window 360x640 --data-dir " + data.string() +
                          " --script " + file.string() + " > /dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  *rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

int Loudest(const std::vector<int16_t>& s) {
  int m = 0;
  for (int16_t v : s) m = std::max(m, std::abs(static_cast<int>(v)));
  return m;
}

long AtFullScale(const std::vector<int16_t>& s) {
  return std::count_if(s.begin(), s.end(), [](int16_t v) { return v == 32767 || v == -32768; });
}

}  // namespace

// Every reward screen and the stacking mode are heard over the music: each recorded run reaches well
// above the loudest moment of a run with the music alone, and nothing reaches full scale. (Which clip
// each screen plays is checked headless by the screens' sound test.)
TEST(WindowedRun, RecordedRewardsAndStackingRiseAboveTheMusic) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  const testing_support::TempDir dir{"nm-audio-rewards"};
  const fs::path e2e = fs::path(NM_SOURCE_DIR) / "tests" / "e2e";
  int rc = 0;
  // The music alone, as long as the longest case below.
  const std::vector<int16_t> music = RecordRun(dir.path(), "music", "wait 11\nquit\n", {}, &rc);
  if (rc == 3) GTEST_SKIP() << "no GL 3.3 window here";
  ASSERT_EQ(rc, 0);
  ASSERT_GT(music.size(), 44100u * 2 * 4) << "the disk driver wrote no sound";
  const int musicPeak = Loudest(music);
  EXPECT_GT(musicPeak, 1000) << "the music was not heard";
  EXPECT_EQ(AtFullScale(music), 0);
  std::printf("music alone: loudest sample %d of 32767\n", musicPeak);

  struct Case {
    const char* name;
    const char* steps;  // after the field has started
    const char* save;   // under tests/e2e, or empty
  };
  const Case cases[] = {
      {"wheel", "click GamePanel/TurntableBtn\nclick TurntablePanel/begainBtn\nwait 3.5\n", "wheel_five.save.json"},
      {"dial", "click GamePanel/dialBtn\nclick DialPanel/turn\nwait 3\n", "dial_spin.save.json"},
      {"sign_packet", "click GamePanel/signBtn\nclick SignPanel/Box/groups/day0\nwait 2\n", "sign_packet.save.json"},
      {"treasure_chest", "click GamePanel/treasureBtn\nwait 2.5\nclick TreasurePage/Box/chests/chest0\nwait 2\n", ""},
      {"stacking",
       "click GamePanel/homeBtn\nclick BackHomePanel/Box/sureBtn\nwait 0.5\nclick HomePanel/dieCubeBtn\nwait 1\n"
       "drag 360 190 360 600 0.6\nwait 3\n",
       "stacking_play.save.json"},
  };
  for (const Case& c : cases) {
    const std::string script = std::string("wait 4.5\n") + c.steps + "quit\n";
    const fs::path save = *c.save ? e2e / c.save : fs::path();
    const std::vector<int16_t> rec = RecordRun(dir.path(), c.name, script, save, &rc);
    ASSERT_EQ(rc, 0) << c.name;
    const int peak = Loudest(rec);
    std::printf("%s: loudest sample %d of 32767\n", c.name, peak);
    EXPECT_GT(peak, musicPeak * 5 / 4) << c.name << ": its effects are not heard over the music";
    EXPECT_EQ(AtFullScale(rec), 0) << c.name << " clips";
  }
}

namespace {

struct PieceSize {
  int diameter = 0;     // across the piece, pixels
  int digitHeight = 0;  // the number's ink (its outline included), pixels
  float digitOffset = 1;  // the number's middle from the piece's middle, in piece diameters
};

// The held piece at the top of the field in a screenshot: everything in the band under the top bar that
// is not sky is the piece (the sky is a blue gradient; the piece has a white rim and an outlined number).
PieceSize MeasureHeldPiece(const fs::path& png) {
  PieceSize out;
  SDL_Surface* raw = IMG_Load(png.string().c_str());
  if (!raw) return out;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  const float k = static_cast<float>(s->h) / 960.0f;  // the band below is measured at 540 × 960
  const int bx0 = static_cast<int>(s->w / 2 - 100 * k), bx1 = static_cast<int>(s->w / 2 + 100 * k);
  const int by0 = static_cast<int>(100 * k), by1 = static_cast<int>(185 * k);
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  auto at = [&](int x, int y) { return px + y * s->pitch + x * 4; };
  auto sky = [&](int x, int y) {
    const uint8_t* p = at(x, y);
    return p[2] > 190 && p[2] - p[0] > 55;
  };
  // The piece starts in the middle: the first non-sky pixel down the middle column, and all that joins it
  // (a cloud further off stays out).
  int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1, dy0 = s->h, dy1 = -1;
  const int cx = s->w / 2;
  int seed = -1;
  for (int y = by0; y < by1 && seed < 0; ++y) {
    if (!sky(cx, y)) seed = y;
  }
  std::vector<char> seen(static_cast<size_t>(s->w) * s->h, 0);
  std::vector<std::pair<int, int>> todo;
  if (seed >= 0) todo.emplace_back(cx, seed);
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < bx0 || x >= bx1 || y < by0 || y >= by1) continue;
    char& v = seen[static_cast<size_t>(y) * s->w + x];
    if (v || sky(x, y)) continue;
    v = 1;
    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  if (x1 >= x0) {
    out.diameter = std::max(x1 - x0 + 1, y1 - y0 + 1);
    // The number's ink inside the piece, away from its rim: white digits, or the dark outline and dark
    // digits of light pieces.
    const float mx = (x0 + x1) / 2.0f, my = (y0 + y1) / 2.0f, inner = out.diameter * 0.4f;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (std::hypot(x - mx, y - my) > inner) continue;
        const uint8_t* p = at(x, y);
        const float lum = 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
        if (std::min({p[0], p[1], p[2]}) > 225 || lum < 80) dy0 = std::min(dy0, y), dy1 = std::max(dy1, y);
      }
    }
    if (dy1 >= dy0) {
      out.digitHeight = dy1 - dy0 + 1;
      out.digitOffset = std::fabs((dy0 + dy1) / 2.0f - (y0 + y1) / 2.0f) / static_cast<float>(out.diameter);
    }
  }
  SDL_FreeSurface(s);
  return out;
}

}  // namespace

// The held piece read from the pixels at the phone's window sizes: its size, how tall its number stands
// and that the number sits in its middle. The field's width and the pieces' sizes are the game's own
// (the held 2 is 0.42 wide in a field 6.6 wide), so these floors are what the readable art and the camera's
// fit reach within them.
TEST(WindowedRun, HeldPieceAndItsNumberAreReadable) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run (scripts/test does)";
  const testing_support::TempDir dir{"nm-piece"};
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{720, 1280}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const fs::path shot = dir / ("held_" + size + ".png"), script = dir / ("held_" + size + ".txt");
    std::ofstream(script) << "wait 4\nshot " << shot.string() << "\nquit\n";
    const int rc = RunGame("--seed 4 --window " + size + " --data-dir " + (dir / ("data_" + size)).string() +
                               " --script " + script.string(),
                           true);
    if (rc == 3) GTEST_SKIP() << "no GL 3.3 window here";
    ASSERT_EQ(rc, 0) << size;
    const PieceSize p = MeasureHeldPiece(shot);
    if (const char* keep = std::getenv("NM_KEEP_SHOTS")) fs::copy_file(shot, fs::path(keep) / shot.filename(), fs::copy_options::overwrite_existing);
    const float k = static_cast<float>(h) / 960.0f;
    std::printf("%s: held piece %d px across, its number %d px tall, %.2f of a diameter off its middle\n", size.c_str(),
                p.diameter, p.digitHeight, p.digitOffset);
    EXPECT_GE(p.diameter, static_cast<int>(30 * k)) << size;
    EXPECT_GE(p.digitHeight, static_cast<int>(18 * k)) << size;
    EXPECT_GE(p.digitHeight * 2, p.diameter) << size << ": the number stands at least half the piece's height";
    EXPECT_LT(p.digitOffset, 0.08f) << size << ": the number sits in the piece's middle";
  }
}
