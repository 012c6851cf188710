#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace engine {
class GameObject;
}

namespace testing_support {

// Boots the headless game in a fresh temporary data folder with a fixed seed, and steps it.
class GameHarness {
 public:
  explicit GameHarness(unsigned seed = 7);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Quits this game and starts it again on the same data folder, as a player relaunching it would.
  // Load a scene next.
  void Restart(unsigned seed = 7);
  const std::filesystem::path& dataDir() const { return dataDir_.path(); }
  void LoadSplash();  // the game as a player meets it
  void LoadMain();    // straight into the main scene
  void Frames(int n);
  void Seconds(float s);
  // Press and release on a UI object by path; false (with the reason in error) when not clickable.
  bool Click(const std::string& path, std::string* error = nullptr);
  engine::GameObject* Find(const std::string& path) const;
  // The text of the object's own label, or "<none>".
  std::string TextAt(const std::string& path) const;
  // Active and not faded out by a canvas group: what a player can see.
  bool Shown(const std::string& path) const;
  nlohmann::json ReadJson(const std::string& fileInDataDir) const;

 private:
  void Start(unsigned seed);

  TempDir dataDir_{"nm-test"};
};

}  // namespace testing_support
