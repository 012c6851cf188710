#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "content/classic/ClassicContent.h"
#include "content/Content.h"
#include "content/panels/hud/HudPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/SceneLoader.h"
#include "game/boot/GameOptions.h"
#include "game/data/GameData.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/classic/ClassicBoard.h"
#include "game/modes/classic/ClassicCubeManager.h"
#include "game/modes/field/BattleManager.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"

namespace {

// A cheap generator so the benchmark measures the board, not the random source.
struct XorShift {
  uint64_t s = 0x9E3779B97F4A7C15ull;
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<uint32_t>(s >> 32);
  }
};

void Restart(game::ClassicBoard& b, XorShift& rng) {
  b.Clear();
  b.Set(rng.Next() % 4, rng.Next() % 4, 1);
  int x, y;
  if (b.EmptyCell(static_cast<int>(rng.Next() % b.EmptyCount()), &x, &y)) b.Set(x, y, 1 + rng.Next() % 2);
}

// Random play as a player would make it: a random swipe, a new tile after every move that changed the
// board, a fresh board when the game is lost. Reports moves (swipes) per second.
void BM_ClassicBoardRandomPlay(benchmark::State& state) {
  game::ClassicBoard b;
  XorShift rng;
  Restart(b, rng);
  int64_t games = 0;
  for (auto _ : state) {
    if (b.Move(static_cast<int>(rng.Next() & 3))) {
      int x, y;
      b.EmptyCell(static_cast<int>(rng.Next() % b.EmptyCount()), &x, &y);
      b.Set(x, y, 1 + (rng.Next() & 1));
      if (b.EmptyCount() == 0 && b.IsLost()) {
        Restart(b, rng);
        ++games;
      }
    }
    benchmark::DoNotOptimize(b);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["moves/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["games"] = static_cast<double>(games);
}
BENCHMARK(BM_ClassicBoardRandomPlay);

// The headless main scene in classic mode, over a throw-away data folder.
class ClassicScene {
 public:
  ClassicScene() {
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    engine::Input::Reset();
    engine::Log::SetConsole(false);
    engine::Random::Seed(3);
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("nm-bench-classic-" + std::to_string(rd()));
    game::GameOptions options;
    options.dataDir = dir.string();
    std::filesystem::path applied;
    std::string err;
    options.Apply(&applied, &err);
    content::RegisterAll();
    engine::SceneLoader::LoadScene("Main");
    Frames(2);
    game::UIManager* ui = game::UIManager::Instance();
    if (!ui->GamePanel) content::BuildHudPanels(engine::GameObject::FindPath("Canvas/UIRoot"), ui);
    content::RegisterClassicPrefabs();
    game::BattleManager::Instance()->classicBg = content::BuildClassic();
    content::WireClassicHud();
    game::BattleManager* field = game::BattleManager::Instance();
    field->gameType = game::GameType::Classic;
    field->StartGame();
    game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
    if (!c->enabled()) {
      c->SetEnabled(true);
      c->StartGame();
    }
    Frames(2);
  }
  ~ClassicScene() {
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
  // Until the new tile of the last move is in and input is open again (or the game is over).
  static void FinishMove() {
    for (int i = 0; i < 60 && game::ClassicBattleManager::Instance()->isPause; ++i) Frames(1);
    Frames(1);
  }
  static void NewGameIfStuck() {
    game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
    const game::ClassicBoard b = c->Snapshot();
    if (b.EmptyCount() == 0 && b.IsLost()) {
      c->Again();
      FinishMove();
    }
  }

  std::filesystem::path dir;
};

// The controller's own work for one swipe with its tiles: the move rule, replaying it on the tiles and
// starting their slide, merge and pop animations. The 0.2 s of animation frames are not timed.
void BM_ClassicControllerMove(benchmark::State& state) {
  ClassicScene scene;
  XorShift rng;
  game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
  int64_t moved = 0;
  for (auto _ : state) {
    c->Merge(static_cast<int>(rng.Next() & 3));
    state.PauseTiming();
    if (c->isPause) ++moved;
    ClassicScene::FinishMove();
    ClassicScene::NewGameIfStuck();
    state.ResumeTiming();
  }
  state.counters["moved"] = static_cast<double>(moved);
}
BENCHMARK(BM_ClassicControllerMove)->Unit(benchmark::kMicrosecond);

// What a move costs once its tile is in: judging the board and saving it (the whole save file).
void BM_ClassicControllerJudgeAndSave(benchmark::State& state) {
  ClassicScene scene;
  game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(c->JudgeFailure());
    c->SaveCubeInfo(true);
  }
}
BENCHMARK(BM_ClassicControllerJudgeAndSave)->Unit(benchmark::kMicrosecond);

// A whole move as the player sees it: the swipe and every frame of its animations until input opens.
void BM_ClassicMoveWithFrames(benchmark::State& state) {
  ClassicScene scene;
  XorShift rng;
  game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
  for (auto _ : state) {
    c->Merge(static_cast<int>(rng.Next() & 3));
    ClassicScene::FinishMove();
    state.PauseTiming();
    ClassicScene::NewGameIfStuck();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClassicMoveWithFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
