#pragma once

#include <filesystem>

namespace engine {

// Where the game keeps its files.
class Application {
 public:
  // The per-user data folder (SDL's preference path) unless one was set, e.g. by --data-dir.
  static std::filesystem::path persistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path folder);
};

}  // namespace engine
