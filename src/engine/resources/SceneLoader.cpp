/*
 * Holds named scenes and switches the World to them, at once or spread over frames. LoadScene runs
 * all preparation steps and switches; LoadSceneAsync queues an operation that AfterInput advances
 * one step per call. Once the steps are done and activation is allowed, the World is asked to
 * switch, and its callback marks the operation done.
 */
#include "engine/resources/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneLoader& SceneLoader::Get() {
  static SceneLoader loader;
  World::Get().AddSystem(&loader);  // the world may have been reset since
  return loader;
}

void SceneLoader::RegisterScene(std::string name, SceneDef def) {
  auto& scenes = Get().scenes_;
  for (auto& [n, d] : scenes) {
    if (n == name) {
      // Registering a name again replaces its definition in place.
      d = std::move(def);
      return;
    }
  }
  scenes.emplace_back(std::move(name), std::move(def));
}

const SceneLoader::SceneDef* SceneLoader::Find(std::string_view name) const {
  for (auto& [n, d] : scenes_) {
    if (n == name) return &d;
  }
  return nullptr;
}

bool SceneLoader::HasScene(std::string_view name) { return Get().Find(name) != nullptr; }

bool SceneLoader::LoadScene(std::string_view name) {
  const SceneDef* def = Get().Find(name);
  if (!def) {
    Log::Error("no scene named " + std::string(name));
    return false;
  }
  for (auto& step : def->steps) step();
  World::Get().SwitchScene(std::string(name), def->build);
  return true;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  op->scene = std::string(name);
  if (!Get().Find(name)) {
    Log::Error("no scene named " + std::string(name));
    // Already done, so code waiting on an unknown scene does not wait forever.
    op->done_ = true;
    return op;
  }
  Get().loading_.push_back(op);
  return op;
}

void SceneLoader::AfterInput() {
  for (auto& op : loading_) {
    const SceneDef* def = Find(op->scene);
    if (!def) continue;
    const size_t total = def->steps.size();
    if (op->stepsDone < total) {
      def->steps[op->stepsDone++]();
      // Steps fill the first 0.9: three steps give 0.3, 0.6 and 0.9. The rest comes after the
      // build.
      op->progress_ = 0.9f * static_cast<float>(op->stepsDone) / static_cast<float>(total);
      continue;
    }
    op->progress_ = 0.9f;
    if (op->allowSceneActivation && !op->switchRequested) {
      op->switchRequested = true;
      // The callback does not keep the operation alive; the scene is built even if its handle was
      // dropped.
      std::weak_ptr<AsyncOperation> weak = op;
      std::function<void()> build = def->build;
      World::Get().RequestSceneSwitch(op->scene, [weak, build] {
        if (build) build();
        if (auto o = weak.lock()) {
          o->progress_ = 1.0f;
          o->done_ = true;
        }
      });
    }
  }
  // Removed after the loop, since erasing inside it would invalidate the iteration.
  std::erase_if(loading_, [](const std::shared_ptr<AsyncOperation>& o) { return o->switchRequested; });
}

void SceneLoader::Reset() { loading_.clear(); }

}  // namespace engine
