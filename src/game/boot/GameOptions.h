#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// The settings the command line can give the game, applied before anything starts.
struct GameOptions {
  std::string dataDir;
  std::string timeEndpoint;
  std::string hostSim = "ok";

  static bool IsHostSimMode(std::string_view mode);
  // Sets up the data folder (and its log file), the time-stamp host and the simulated host.
  bool Apply(std::filesystem::path* dataFolder, std::string* error) const;
};

}  // namespace game
