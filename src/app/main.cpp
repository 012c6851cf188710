// Number Merge: command line, backend choice, start-up.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "engine/app/AppLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/DataFolderLock.h"
#include "game/boot/GameOptions.h"
#include "game/data/ConfigError.h"
#include "game/data/StaticData.h"
#include "game/modes/classic/ClassicAutoPlay.h"

namespace {

constexpr const char* kUsage =
    "usage: numbermerge [--headless] [--data-dir DIR] [--seed N] [--script FILE] [--frames N]\n"
    "                   [--window WxH] [--time-endpoint URL] [--font FILE] [--log-level LEVEL]\n"
    "                   [--host-sim ok|videos-close|videos-fail|login-fail|withdraw-fail] [--autoplay]\n";

int Usage(const std::string& why) {
  std::fprintf(stderr, "numbermerge: %s\n%s", why.c_str(), kUsage);
  return 2;
}

// A decimal whole number; nothing for anything else, including one beyond long long (strtoll would
// quietly give its end).
std::optional<long long> ParseInt(std::string_view s) {
  if (s.empty()) return std::nullopt;
  char* end = nullptr;
  const std::string str(s);
  errno = 0;
  const long long v = std::strtoll(str.c_str(), &end, 10);
  if (end != str.c_str() + str.size() || errno == ERANGE) return std::nullopt;
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  engine::AppLoop::Config config;
  game::GameOptions options;
  std::optional<unsigned long long> seed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      std::printf("%s", kUsage);
      return 0;
    } else if (arg == "--headless") {
      config.headless = true;
    } else if (arg == "--autoplay") {
      game::ClassicAutoPlay::SetWanted(true);
    } else if (arg == "--data-dir") {
      // An empty folder name would silently mean the player's real profile.
      if (!value(&v) || v.empty()) return Usage("--data-dir needs a folder");
      options.dataDir = v;
    } else if (arg == "--seed") {
      if (!value(&v) || !ParseInt(v) || *ParseInt(v) < 0) return Usage("--seed needs a whole number");
      seed = static_cast<unsigned long long>(*ParseInt(v));
    } else if (arg == "--script") {
      if (!value(&v) || v.empty()) return Usage("--script needs a file");
      config.script = v;
    } else if (arg == "--frames") {
      if (!value(&v) || !ParseInt(v) || *ParseInt(v) < 0 || *ParseInt(v) > INT_MAX) {
        return Usage("--frames needs a whole number from 0 to " + std::to_string(INT_MAX));
      }
      config.frames = static_cast<int>(*ParseInt(v));
    } else if (arg == "--window") {
      if (!value(&v)) return Usage("--window needs WxH");
      const auto x = v.find('x');
      const auto w = x == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(0, x));
      const auto h = x == std::string::npos ? std::nullopt : ParseInt(std::string_view(v).substr(x + 1));
      if (!w || !h || *w < 100 || *h < 100 || *w > 8192 || *h > 8192) return Usage("--window needs WxH, e.g. 540x960");
      config.windowWidth = static_cast<int>(*w);
      config.windowHeight = static_cast<int>(*h);
    } else if (arg == "--time-endpoint") {
      if (!value(&v)) return Usage("--time-endpoint needs a URL");
      options.timeEndpoint = v;
    } else if (arg == "--font") {
      if (!value(&v)) return Usage("--font needs a file");
      config.fontFile = v;
    } else if (arg == "--log-level") {
      if (!value(&v) || !engine::Log::SetLevel(v)) return Usage("--log-level takes trace, debug, info, warn, error or off");
    } else if (arg == "--host-sim") {
      if (!value(&v) || !game::GameOptions::IsHostSimMode(v)) {
        return Usage("--host-sim takes ok, videos-close, videos-fail, login-fail or withdraw-fail");
      }
      options.hostSim = v;
    } else {
      return Usage("unknown option " + std::string(arg));
    }
  }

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
  content::RegisterAll();
  // The tables ship with the game: a broken one is a packaging fault, reported before anything is shown.
  try {
    game::StaticData::Instance().LoadInfo();
  } catch (const game::ConfigError& e) {
    std::fprintf(stderr, "numbermerge: %s\n", e.what());
    return 1;
  }
  return engine::AppLoop::Run(config, [] { content::StartGame(); });
}
