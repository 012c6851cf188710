#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "ExpectimaxPeer.h"
#include "content/classic/ClassicContent.h"
#include "content/Content.h"
#include "content/panels/hud/HudPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/SceneLoader.h"
#include "engine/storage/SaveWriter.h"
#include "game/boot/GameOptions.h"
#include "game/data/GameData.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/panels/GamePanel.h"
#include "game/modes/classic/ClassicBoard.h"
#include "game/modes/classic/ClassicCubeManager.h"
#if __has_include("game/modes/classic/ClassicExpectimax.h")
#include "game/modes/classic/ClassicExpectimax.h"
#define NM_HAVE_EXPECTIMAX 1
#endif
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

// A reference move of our own for the same packed board: two 65 536-entry row tables, columns by
// transposition, nothing else. ClassicBoard::Move is timed against it on the same positions.
class ReferenceMove {
 public:
  ReferenceMove() {
    for (uint32_t r = 0; r < 65536; ++r) {
      left_[r] = Slide(static_cast<uint16_t>(r));
      right_[r] = Flip(Slide(Flip(static_cast<uint16_t>(r))));
    }
  }
  uint64_t Move(uint64_t b, int dir) const {
    switch (dir) {
      case 0: return Rows(b, left_);
      case 1: return Rows(b, right_);
      case 2: return Transpose(Rows(Transpose(b), right_));
      default: return Transpose(Rows(Transpose(b), left_));
    }
  }

 private:
  static uint16_t Slide(uint16_t row) {
    int out[4] = {0, 0, 0, 0}, n = 0;
    bool free = false;
    for (int k = 0; k < 4; ++k) {
      const int v = (row >> (4 * k)) & 0xF;
      if (!v) continue;
      if (free && out[n - 1] == v && v < 15) {
        ++out[n - 1];
        free = false;
      } else {
        out[n++] = v;
        free = true;
      }
    }
    return static_cast<uint16_t>(out[0] | out[1] << 4 | out[2] << 8 | out[3] << 12);
  }
  static uint16_t Flip(uint16_t r) {
    return static_cast<uint16_t>((r & 0xF) << 12 | (r & 0xF0) << 4 | (r >> 4 & 0xF0) | r >> 12);
  }
  static uint64_t Transpose(uint64_t x) {
    uint64_t t = (x ^ (x >> 12)) & 0x0000F0F00000F0F0ull;
    x ^= t ^ (t << 12);
    t = (x ^ (x >> 24)) & 0x00000000FF00FF00ull;
    return x ^ t ^ (t << 24);
  }
  static uint64_t Rows(uint64_t b, const std::vector<uint16_t>& t) {
    return uint64_t(t[b & 0xFFFF]) | uint64_t(t[b >> 16 & 0xFFFF]) << 16 | uint64_t(t[b >> 32 & 0xFFFF]) << 32 |
           uint64_t(t[b >> 48]) << 48;
  }
  std::vector<uint16_t> left_ = std::vector<uint16_t>(65536), right_ = std::vector<uint16_t>(65536);
};

uint64_t Pack(const game::ClassicBoard& b) {
  uint64_t w = 0;
  for (int i = 0; i < 16; ++i) w |= static_cast<uint64_t>(b.Get(i % 4, i / 4)) << (4 * i);
  return w;
}

// 1 M positions from random play, each with the swipe to time on it: a random swipe, a new tile after
// every move that changed the board, a fresh board when the game is lost.
struct Positions {
  std::vector<game::ClassicBoard> boards;
  std::vector<uint64_t> words;
  std::vector<uint8_t> dirs;
  Positions() {
    constexpr int kCount = 1 << 20;
    game::ClassicBoard b;
    XorShift rng;
    Restart(b, rng);
    while (static_cast<int>(boards.size()) < kCount) {
      const auto dir = static_cast<game::ClassicBoard::Direction>(rng.Next() & 3);
      if (b.MaxLevel() <= 15) {
        boards.push_back(b);
        words.push_back(Pack(b));
        dirs.push_back(static_cast<uint8_t>(dir));
      }
      if (b.Move(dir)) {
        int x, y;
        b.EmptyCell(static_cast<int>(rng.Next() % b.EmptyCount()), &x, &y);
        b.Set(x, y, 1 + (rng.Next() & 1));
        if (b.EmptyCount() == 0 && b.IsLost()) Restart(b, rng);
      }
    }
  }
};
const Positions& ThePositions() {
  static const Positions p;
  return p;
}

// One move of ClassicBoard on every one of the 1 M positions per iteration, so the loop around a move
// (a few nanoseconds itself) is spread over a million of them; the reference does the same positions.
void BM_BoardMoveOurs(benchmark::State& state) {
  const Positions& p = ThePositions();
  const size_t n = p.boards.size();
  for (auto _ : state) {
    uint64_t seen = 0;
    for (size_t i = 0; i < n; ++i) {
      game::ClassicBoard b = p.boards[i];
      seen += b.Move(static_cast<game::ClassicBoard::Direction>(p.dirs[i]));
      seen ^= b.Bits();
    }
    benchmark::DoNotOptimize(seen);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_BoardMoveOurs)->Name("board_move_1M/ours")->Unit(benchmark::kMillisecond);

void BM_BoardMoveReference(benchmark::State& state) {
  const Positions& p = ThePositions();
  static const ReferenceMove ref;
  const size_t n = p.words.size();
  for (auto _ : state) {
    uint64_t seen = 0;
    for (size_t i = 0; i < n; ++i) {
      const uint64_t before = p.words[i];
      const uint64_t after = ref.Move(before, p.dirs[i]);
      seen += after != before;
      seen ^= after;
    }
    benchmark::DoNotOptimize(seen);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n));
}
BENCHMARK(BM_BoardMoveReference)->Name("board_move_1M/peer")->Unit(benchmark::kMillisecond);

#ifdef NM_HAVE_EXPECTIMAX
// The expectimax player's choice on positions from its own games (a few milliseconds each by design).
void BM_ExpectimaxChoose(benchmark::State& state) {
  game::ClassicExpectimax player;
  game::ClassicBoard b;
  XorShift rng;
  Restart(b, rng);
  for (auto _ : state) {
    const auto dir = player.Choose(b);
    state.PauseTiming();
    if (!dir || !b.Move(*dir)) {
      Restart(b, rng);
    } else {
      int x, y;
      b.EmptyCell(static_cast<int>(rng.Next() % b.EmptyCount()), &x, &y);
      b.Set(x, y, 1 + (rng.Next() & 1));
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ExpectimaxChoose)->Name("expectimax_move/ours")->Unit(benchmark::kMillisecond);

// The same search depth on both sides (no time budget, no depth rule): 16 positions from random play
// with 8 to 12 tiles, each searched once per iteration.
std::vector<uint64_t> SearchPositions() {
  std::vector<uint64_t> out;
  for (const uint64_t w : ThePositions().words) {
    int tiles = 0;
    for (int i = 0; i < 16; ++i) tiles += ((w >> (4 * i)) & 0xF) != 0;
    if (tiles >= 8 && tiles <= 12 && (w * 0x9E3779B97F4A7C15ull) >> 60 == 0) out.push_back(w);
    if (out.size() == 16) break;
  }
  return out;
}

void BM_ExpectimaxDepthOurs(benchmark::State& state) {
  game::ClassicExpectimax::Settings settings;
  settings.budgetMs = 0;
  settings.maxDepth = static_cast<int>(state.range(0));
  game::ClassicExpectimax player(settings);
  const std::vector<uint64_t> positions = SearchPositions();
  for (auto _ : state) {
    for (uint64_t w : positions) benchmark::DoNotOptimize(player.Choose(game::ClassicBoard::FromBits(w)));
  }
}
BENCHMARK(BM_ExpectimaxDepthOurs)->Name("expectimax_depth/ours")->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);

void BM_ExpectimaxDepthPeer(benchmark::State& state) {
  bench_peer::ExpectimaxPeer player(0, static_cast<int>(state.range(0)), false);
  const std::vector<uint64_t> positions = SearchPositions();
  for (auto _ : state) {
    for (uint64_t w : positions) benchmark::DoNotOptimize(player.Choose(w));
  }
}
BENCHMARK(BM_ExpectimaxDepthPeer)->Name("expectimax_depth/peer")->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
#endif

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
    if (!game::UIManager::Get<game::GamePanel>()) content::BuildHudPanels(engine::GameObject::FindPath("Canvas/UIRoot"), ui);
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

// The controller's own work for one swipe with its tiles: the move rule, replaying it on the tiles,
// starting their slide, merge and pop animations, and the judging and save that every move ends with,
// inside a frame's brackets as a swipe is in the game (the save's snapshot at the frame's end is timed,
// its write is the writer thread's). The 0.2 s of animation frames are not timed; wall time is the figure.
void BM_ClassicControllerMove(benchmark::State& state) {
  ClassicScene scene;
  XorShift rng;
  game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
  int64_t moved = 0;
  for (auto _ : state) {
    engine::SaveWriter::BeginFrame();
    c->Merge(static_cast<int>(rng.Next() & 3));
    benchmark::DoNotOptimize(c->JudgeFailure());
    c->SaveCubeInfo(true);
    engine::SaveWriter::EndFrame();
    state.PauseTiming();
    if (c->isPause) ++moved;
    ClassicScene::FinishMove();
    ClassicScene::NewGameIfStuck();
    state.ResumeTiming();
  }
  state.counters["moved"] = static_cast<double>(moved);
}
BENCHMARK(BM_ClassicControllerMove)->Name("classic_controller_move_with_save/ours")->Unit(benchmark::kMicrosecond)->UseRealTime();

// What a move costs the main thread once its tile is in: judging the board and saving it, in a frame.
// Each iteration waits (untimed) for the writer, so every one hands a whole write over.
void BM_ClassicControllerJudgeAndSave(benchmark::State& state) {
  ClassicScene scene;
  game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
  for (auto _ : state) {
    engine::SaveWriter::BeginFrame();
    benchmark::DoNotOptimize(c->JudgeFailure());
    c->SaveCubeInfo(true);
    engine::SaveWriter::EndFrame();
    state.PauseTiming();
    engine::SaveWriter::Flush();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ClassicControllerJudgeAndSave)->Name("classic_judge_and_save/ours")->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same outside any frame, where the save is written before it returns: the whole file with its fsyncs.
void BM_ClassicControllerJudgeAndSaveAtOnce(benchmark::State& state) {
  ClassicScene scene;
  game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
  for (auto _ : state) {
    benchmark::DoNotOptimize(c->JudgeFailure());
    c->SaveCubeInfo(true);
  }
}
BENCHMARK(BM_ClassicControllerJudgeAndSaveAtOnce)->Name("classic_judge_and_save_written_at_once")->Unit(benchmark::kMicrosecond)->UseRealTime();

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
BENCHMARK(BM_ClassicMoveWithFrames)->Name("classic_move_with_frames/ours")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
