#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

// One background scene load. Progress rises to 0.9 as the scene's preparation steps run (one per
// frame) and stays there until activation is allowed; then the scene replaces the active one.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneLoader;
  std::string scene;
  size_t stepsDone = 0;
  float progress_ = 0;
  bool done_ = false;
  bool switchRequested = false;
};

// Registered scenes: preparation steps (making resources) and the builder that creates their objects.
class SceneLoader : public WorldSystem {
 public:
  struct SceneDef {
    std::vector<std::function<void()>> steps;
    std::function<void()> build;
  };

  static SceneLoader& Get();
  static void RegisterScene(std::string name, SceneDef def);
  static bool HasScene(std::string_view name);
  // Builds the scene at once, replacing the active one (start-up and tests).
  static bool LoadScene(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  void AfterInput() override;
  void Reset() override;

 private:
  std::vector<std::pair<std::string, SceneDef>> scenes_;
  std::vector<std::shared_ptr<AsyncOperation>> loading_;
  const SceneDef* Find(std::string_view name) const;
};

}  // namespace engine
