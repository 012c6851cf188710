// Per-frame cost of the frame services the game leans on together: running tweens, waiting routines and
// timer tasks, in one whole world frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/TimerSystem.h"

using namespace engine;

namespace {

Routine WaitLong() {
  while (true) co_await WaitSeconds(1000.0f);
}

void BM_FrameWithRoutinesAndTimers(benchmark::State& state) {
  World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  auto* owner = GameObject::Create("owner")->AddComponent<Component>();
  for (int i = 0; i < 500; ++i) owner->StartRoutine(WaitLong());
  auto* timers = game::TimerSystem::Instance();
  for (int i = 0; i < 100; ++i) timers->AddTimeTask([] {}, 1000000.0f);
  for (int i = 0; i < 1000; ++i) {
    auto* go = GameObject::Create("piece");
    Tweens::Move(go->transform(), {1, 2, 3}, 1.0f)->SetLoops(-1, LoopType::Yoyo);
  }
  World::Get().Frame(1.0f / 60.0f);
  for (auto _ : state) World::Get().Frame(1.0f / 60.0f);
  state.SetLabel("1000 tweens + 500 waiting routines + 100 timer tasks");
  World::ResetForTests();
}
BENCHMARK(BM_FrameWithRoutinesAndTimers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
