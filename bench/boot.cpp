// What starting a game costs before the first frame is drawn: building the main scene headless (every
// panel, piece prefab and layout; pictures and sounds are only promised), and the painting a first
// windowed frame then asks for, every picture an image of the scene shows. Every test that boots the
// game pays the first; a player pays both, once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unordered_set>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEventSystem.h"
#include "game/boot/GameOptions.h"
#include "game/shell/SingletonRegistry.h"

namespace {

namespace fs = std::filesystem;

// A throw-away data folder for the whole run.
struct Folder {
  fs::path path = fs::temp_directory_path() /
                  ("nm-bench-boot-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  Folder() { fs::create_directories(path); }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

const fs::path& DataDir() {
  static const Folder folder;
  return folder.path;
}

// The same start as the tests' harness: a fresh game on a fresh save, straight into the main scene,
// with nothing made before (as in a new process).
void BootMain() {
  engine::Log::SetConsole(false);
  engine::World::ResetForTests();
  engine::Resources::Clear();
  game::SingletonRegistry::ResetAll();
  engine::Input::Reset();
  engine::Screen::SetSize(720, 1280);
  engine::Log::ClearHistory();
  engine::Random::Seed(7);
  fs::remove(DataDir() / "persistentInfo.json");
  game::GameOptions options;
  options.dataDir = DataDir().string();
  fs::path applied;
  std::string err;
  options.Apply(&applied, &err);
  content::RegisterAll();
  engine::UIEventSystem::Get();
  engine::SceneLoader::LoadScene("Main");
  for (int i = 0; i < 3; ++i) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(1.0f / 60.0f);
  }
}

void BM_MainSceneBoot(benchmark::State& state) {
  for (auto _ : state) BootMain();
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_MainSceneBoot)->Unit(benchmark::kMillisecond);

void BM_PaintEveryPictureTheSceneShows(benchmark::State& state) {
  size_t pixels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BootMain();
    state.ResumeTiming();
    std::unordered_set<const engine::Texture*> seen;
    pixels = 0;
    for (engine::GameObject* root : engine::World::Get().roots()) {
      for (engine::Image* img : root->GetComponentsInChildren<engine::Image>(true)) {
        const engine::Texture* t = img->sprite ? img->sprite->texture : nullptr;
        if (t && seen.insert(t).second) pixels += t->pixels().size() / 4;
      }
    }
    benchmark::DoNotOptimize(pixels);
  }
  state.counters["pixels"] = static_cast<double>(pixels);
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
}
BENCHMARK(BM_PaintEveryPictureTheSceneShows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
