// Number Merge: command line, backend choice, start-up.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "NmBuildInfo.h"
#include "content/Content.h"
#include "content/art/AppIconArt.h"
#include "engine/app/AppLoop.h"
#include "engine/app/WindowBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/storage/DataFolderLock.h"
#include "game/boot/GameOptions.h"
#include "game/data/ConfigError.h"
#include "game/data/StaticData.h"
#include "game/modes/classic/ClassicAutoPlay.h"

namespace {

// What main gathers from the command line before anything starts.
struct CommandLine {
  engine::AppLoop::Config config;
  game::GameOptions options;
  std::optional<unsigned long long> seed;
  std::string lang;
};

// A decimal whole number; nothing for anything else, including one beyond long long (strtoll would
// quietly give its end).
std::optional<long long> ParseInt(std::string_view s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const std::string str(s);
  // strtoll sets errno on overflow but doesn't clear it on success, so a stale ERANGE would reject
  // a good number.
  errno = 0;
  const long long v = std::strtoll(str.c_str(), &end, 10);
  // The whole text must be used up: "12x" stops at the x and is refused. A minus sign passes, so
  // callers check the range themselves.
  if (end != str.c_str() + str.size() || errno == ERANGE) return std::nullopt;
  return v;
}

// One option: its value's name (empty for a switch), its line in --help, and what it does with the value;
// a handler answers false when the value will not do, and the option's `mistake` is then printed.
struct Option {
  const char* name;
  const char* shortName;  // nullptr: none
  const char* valueName;  // nullptr: a switch, which takes no value
  const char* help;
  const char* mistake;
  bool (*apply)(CommandLine& cl, const std::string& value);
};

bool SetWindow(CommandLine& cl, const std::string& v) {
  const auto x = v.find('x');
  const auto w = x == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(0, x));
  const auto h = x == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(x + 1));
  if (!w || !h || *w < 100 || *h < 100 || *w > 8192 || *h > 8192) return false;
  cl.config.windowWidth = static_cast<int>(*w);
  cl.config.windowHeight = static_cast<int>(*h);
  return true;
}

// --help and --version are answered before the table is walked; they are listed here for --help.
const Option kOptions[] = {
    {"--help", "-h", nullptr, "print this help and exit", "", nullptr},
    {"--version", "-v", nullptr, "print the name, version and commit and exit", "", nullptr},
    {"--headless", nullptr, nullptr,
     "run without a window, GPU or sound (tests, demos); ends with --frames or the script, else after an hour", "",
     [](CommandLine& cl, const std::string&) { return cl.config.headless = true; }},
    {"--data-dir", nullptr, "DIR", "keep the save, settings and log in DIR instead of the player's own folder",
     "--data-dir needs a folder",
     // An empty folder name would silently mean the player's real profile.
     [](CommandLine& cl, const std::string& v) {
       cl.options.dataDir = v;
       return !v.empty();
     }},
    {"--seed", nullptr, "N", "draw every random choice from seed N (a whole number >= 0)",
     "--seed needs a whole number",
     [](CommandLine& cl, const std::string& v) {
       const auto n = ParseInt(v);
       if (!n || *n < 0) return false;
       cl.seed = static_cast<unsigned long long>(*n);
       return true;
     }},
    {"--script", nullptr, "FILE", "play the scenario FILE (see the README) and exit with its result",
     "--script needs a file",
     [](CommandLine& cl, const std::string& v) {
       cl.config.script = v;
       return !v.empty();
     }},
    {"--frames", nullptr, "N", "headless: stop after N frames of 1/60 s", nullptr,
     [](CommandLine& cl, const std::string& v) {
       const auto n = ParseInt(v);
       if (!n || *n < 0 || *n > INT_MAX) return false;
       cl.config.frames = static_cast<int>(*n);
       return true;
     }},
    {"--window", nullptr, "WxH", "open the window W by H pixels (100 to 8192 each), e.g. 540x960",
     "--window needs WxH, e.g. 540x960", SetWindow},
    {"--time-endpoint", nullptr, "URL", "ask URL for the time of day instead of trusting the clock",
     "--time-endpoint needs a URL",
     [](CommandLine& cl, const std::string& v) {
       cl.options.timeEndpoint = v;
       return true;
     }},
    {"--font", nullptr, "FILE", "draw the texts with the font FILE instead of the fontconfig choice",
     "--font needs a file",
     [](CommandLine& cl, const std::string& v) {
       cl.config.fontFile = v;
       return true;
     }},
    {"--log-level", nullptr, "LEVEL",
     "trace, debug, info, warn, error or off (terminal: warn and above; log file: info and above)",
     "--log-level takes trace, debug, info, warn, error or off",
     [](CommandLine&, const std::string& v) { return engine::Log::SetLevel(v); }},
    {"--host-sim", nullptr, "MODE",
     "how the simulated host answers: ok, videos-close, videos-fail, login-fail or withdraw-fail",
     "--host-sim takes ok, videos-close, videos-fail, login-fail or withdraw-fail",
     [](CommandLine& cl, const std::string& v) {
       if (!game::GameOptions::IsHostSimMode(v)) return false;
       cl.options.hostSim = v;
       return true;
     }},
    {"--lang", nullptr, "LANG", "show the game in zh (Chinese) or en (English); default: the settings, else the system's",
     "--lang takes zh or en",
     [](CommandLine& cl, const std::string& v) {
       engine::Lang::Id id;
       if (!engine::Lang::Parse(v, &id)) return false;
       cl.lang = v;
       return true;
     }},
    {"--autoplay", nullptr, nullptr, "the classic board plays itself (the expectimax player)", "",
     [](CommandLine&, const std::string&) {
       game::ClassicAutoPlay::SetWanted(true);
       return true;
     }},
};

std::string FramesMistake() { return "--frames needs a whole number from 0 to " + std::to_string(INT_MAX); }

std::string UsageLines() {
  std::string out = "usage: numbermerge";
  size_t width = out.size();
  for (const Option& o : kOptions) {
    if (!o.apply) continue;
    const std::string word = std::string(" [") + o.name + (o.valueName ? std::string(" ") + o.valueName : "") + "]";
    if (width + word.size() > 100) {
      out += "\n                  ";
      width = 18;
    }
    out += word;
    width += word.size();
  }
  return out + "\n";
}

void PrintHelp() {
  std::printf("Usage: numbermerge [OPTION]...\n"
              "Number Merge, a casual number-merging game: drop numbered balls, merge equal ones, and play the\n"
              "classic 4 x 4 board and the cube-stacking mode. Without options it opens its window.\n"
              "A value goes after a blank or an equals sign: --seed 3 or --seed=3.\n\n"
              "Options:\n");
  for (const Option& o : kOptions) {
    std::string left = std::string("  ") + (o.shortName ? std::string(o.shortName) + ", " : "    ") + o.name;
    if (o.valueName) left += std::string(" ") + o.valueName;
    if (left.size() < 28) left.resize(28, ' ');
    else left += "  ";
    std::printf("%s%s\n", left.c_str(), o.help);
  }
  std::printf("\nExit status:\n"
              "  0   the game ended normally (a --script scenario passed)\n"
              "  1   a failure: a scenario step failed or did not finish, the data folder cannot be used, or the\n"
              "      game's own tables are missing or broken\n"
              "  2   a mistake on the command line\n"
              "  3   no window could be opened (no display, or no OpenGL 3.3)\n"
              "  4   the data folder is in use by another Number Merge\n"
              "\nFiles:\n"
              "  The save, settings and log (logs/numbermerge.log) live in ~/.local/share/NumberMerge/NumberMerge\n"
              "  ($XDG_DATA_HOME/NumberMerge/NumberMerge when that is set), or in --data-dir DIR.\n"
              "  The game's tables and scripts are taken from NM_ASSETS=DIR when that is set, else from beside\n"
              "  the program (../share/numbermerge), else from the source tree it was built from.\n");
}

void PrintVersion() {
  std::printf("numbermerge (Number Merge) %s\ncommit %s\n", NM_VERSION, NM_COMMIT);
}

int Usage(const std::string& why) {
  std::fprintf(stderr, "numbermerge: %s\n%s", why.c_str(), UsageLines().c_str());
  return 2;
}

const Option* Find(std::string_view name) {
  for (const Option& o : kOptions) {
    if (name == o.name || (o.shortName && name == o.shortName)) return &o;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // --name=value as well as --name value.
    const size_t eq = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string_view::npos;
    const std::string_view name = arg.substr(0, eq);
    const Option* o = Find(name);
    if (!o) return Usage("unknown option " + std::string(arg));
    if (!o->valueName && eq != std::string_view::npos) return Usage(std::string(o->name) + " takes no value");
    if (name == "--help" || name == "-h") {
      PrintHelp();
      return 0;
    }
    if (name == "--version" || name == "-v") {
      PrintVersion();
      return 0;
    }
    std::string value;
    bool given = true;
    if (o->valueName) {
      if (eq != std::string_view::npos) {
        value = std::string(arg.substr(eq + 1));
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        given = false;
      }
    }
    if (!given || !o->apply(cl, value)) return Usage(o->mistake ? o->mistake : FramesMistake());
  }
  engine::AppLoop::Config& config = cl.config;
  game::GameOptions& options = cl.options;
  const std::optional<unsigned long long>& seed = cl.seed;

  engine::Random::Seed(seed ? *seed : static_cast<unsigned long long>(std::random_device{}()));
  std::string error;
  if (!options.Apply(&config.dataFolder, &error)) {
    std::fprintf(stderr, "numbermerge: %s\n", error.c_str());
    return 1;
  }
  // Two games on one folder would interleave their saves; the lock goes with the process.
  engine::DataFolderLock folderLock;
  bool inUse = false;
  if (!folderLock.Acquire(config.dataFolder, &error, &inUse)) {
    std::fprintf(stderr, "numbermerge: %s\n", error.c_str());
    return inUse ? 4 : 1;
  }
  // A kill mid-write leaves a temporary; with the folder ours, every other one is a dead writer's.
  if (const auto stale = folderLock.RemoveStaleTemporaries(); !stale.empty()) {
    engine::Log::Info("removed " + std::to_string(stale.size()) + " temporary files left by an interrupted write (" +
                      engine::Log::Excerpt(stale.front(), 80) + (stale.size() > 1 ? ", …)" : ")"));
  }
  // The language before anything is built: --lang, else the one kept in prefs.json, else the system's.
  engine::Lang::Choose(cl.lang);
  content::RegisterAll();
#if !defined(__EMSCRIPTEN__)
  // The desktop's icon, from the same painter; painted only when a window opens (a page has its own).
  engine::WindowBackend::SetIcon(content::AppIconArt::Draw(64));
#endif
  // The tables ship with the game: a broken one is a packaging fault, reported before anything is shown.
  try {
    game::StaticData::Instance().LoadInfo();
  } catch (const game::ConfigError& e) {
    std::fprintf(stderr, "numbermerge: %s\n", e.what());
    return 1;
  }
  return engine::AppLoop::Run(config, [] { content::StartGame(); });
}
