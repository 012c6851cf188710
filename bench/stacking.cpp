#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/SceneLoader.h"
#include "game/data/GameData.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeColumn.h"
#include "game/modes/stacking/MergeItem.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/panels/HomePanel.h"
#include "game/boot/GameOptions.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"

namespace {

struct XorShift {
  uint64_t s = 0x9E3779B97F4A7C15ull;
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<uint32_t>(s >> 32);
  }
};

// One drop into the column with its whole chain settled, on the numbers alone: a value drawn the way
// the game draws it, a random slot, every merge it sets off. A column that grows past the death height
// starts again.
void BM_StackingColumnInsertSettled(benchmark::State& state) {
  engine::Random::Seed(9);
  XorShift rng;
  game::MergeColumn column;
  int maxId = 0, minId = 3;
  int64_t merges = 0;
  for (auto _ : state) {
    column.MaxMin(&maxId, &minId);
    const int value = game::ItemData::GetItemNum(minId, maxId);
    column.Insert(static_cast<int>(rng.Next() % static_cast<uint32_t>(column.size() + 1)), value);
    float score = 0;
    merges += column.Settle(&score);
    benchmark::DoNotOptimize(score);
    if (column.size() > 16) {
      column.Clear();
      maxId = 0;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["merges/drop"] = static_cast<double>(merges) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StackingColumnInsertSettled);

// The headless main scene with the stacking mode open and a full column (16 cubes, no pair, a glowing
// cube and the rainbow top cube among them), the view every frame of a long game draws.
class StackingScene {
 public:
  StackingScene() {
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    engine::Input::Reset();
    engine::Log::SetConsole(false);
    engine::Random::Seed(3);
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("nm-bench-stacking-" + std::to_string(rd()));
    game::GameOptions options;
    options.dataDir = dir.string();
    std::filesystem::path applied;
    std::string err;
    options.Apply(&applied, &err);
    content::RegisterAll();
    engine::SceneLoader::LoadScene("Main");
    Frames(2);
    // Opened as a player would: one mode after another.
    while (game::GameData::Instance().PlayerInfo().nowMode < 3) game::GameData::Instance().AddMode();
    game::UIManager::Get<game::HomePanel>()->DeiFangKuaiBtn(3);
    Frames(3);
    game::MergeMainGame* g = game::MergeMainGame::mThis;
    g->mMergePlayerData->SetIsFirst(7);
    for (game::MergeItem* it : g->mItemList) engine::GameObject::Destroy(&it->gameObject());
    g->mItemList.clear();
    const int values[] = {2, 8, 32, 128, 512, 2048, 4, 16, 64, 256, 1024, 4096, 2, 8, 32, 128};
    for (int i = 0; i < 16; ++i) g->mItemList.push_back(g->CreateItem(values[i], i, false, i == 3));
    Frames(3);
  }
  ~StackingScene() {
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine::Input::BeginFrame();
      engine::World::Get().Frame(1 / 60.0f);
    }
  }
  std::filesystem::path dir;
};

void BM_StackingFrameFullColumn(benchmark::State& state) {
  StackingScene scene;
  for (auto _ : state) StackingScene::Frames(1);
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StackingFrameFullColumn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
