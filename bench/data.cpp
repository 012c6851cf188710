// Player data: the whole-save rewrite against a plain atomic write of the same bytes, and start-up's
// table and save loading from a cold start.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/shell/SingletonRegistry.h"

namespace {

std::filesystem::path DataFolder() {
  static std::filesystem::path dir = [] {
    char pattern[] = "/tmp/nm-bench-data-XXXXXX";
    std::filesystem::path d = mkdtemp(pattern);
    engine::Application::SetPersistentDataPath(d);
    return d;
  }();
  return dir;
}

// A record as a player has it after some days: a ranking list, a field of pieces, a week of sign-ins.
game::PlayerInfo PlayedRecord() {
  game::PlayerInfo p = game::StaticData::Instance().NewPlayerInfo();
  for (int i = 0; i < 20; ++i) p.rankP.push_back({1000000 + i * 7919, i % 20, 40 - i});
  for (int i = 0; i < 30; ++i) {
    p.BallInfo.CubeDataList.push_back({1 + i % 11, i % 7 == 0, 0.37f * i, 1.25f * i, -0.5f, 12.5f, 90.0f, 359.1f});
  }
  p.DayList = {"5/1", "5/2", "5/3", "5/4", "5/5", "5/6", "5/7"};
  p.Hb = 63.27;
  p.Gold = 12345;
  return p;
}

void Setup() {
  engine::Log::SetConsole(false);
  DataFolder();
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
}

void BM_SaveFullRecord(benchmark::State& state) {
  Setup();
  const game::PlayerInfo p = PlayedRecord();
  const auto path = DataFolder() / "persistentInfo.json";
  for (auto _ : state) benchmark::DoNotOptimize(game::StaticData::SavePlayerInfo(path, p));
  state.SetLabel(std::to_string(p.ToJson().size() + 1) + " bytes");
}
BENCHMARK(BM_SaveFullRecord)->Unit(benchmark::kMicrosecond);

void BM_AtomicWriteSameBytes(benchmark::State& state) {
  Setup();
  const std::string bytes = PlayedRecord().ToJson() + "\n";
  const auto path = DataFolder() / "plain.json";
  for (auto _ : state) benchmark::DoNotOptimize(engine::AtomicFile::Write(path, bytes));
  state.SetLabel(std::to_string(bytes.size()) + " bytes");
}
BENCHMARK(BM_AtomicWriteSameBytes)->Unit(benchmark::kMicrosecond);

void BM_SerializeRecord(benchmark::State& state) {
  Setup();
  const game::PlayerInfo p = PlayedRecord();
  for (auto _ : state) benchmark::DoNotOptimize(p.ToJson());
}
BENCHMARK(BM_SerializeRecord)->Unit(benchmark::kMicrosecond);

// Tables from files and an existing save, as at every launch after the first.
void BM_InitInfoColdStart(benchmark::State& state) {
  Setup();
  game::StaticData::Instance().InitInfo();  // leaves a save of today behind
  for (auto _ : state) {
    state.PauseTiming();
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    state.ResumeTiming();
    game::StaticData::Instance().InitInfo();
  }
}
BENCHMARK(BM_InitInfoColdStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(DataFolder(), ec);
  return 0;
}
