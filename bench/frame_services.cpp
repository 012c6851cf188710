// Per-frame cost of the frame services the game leans on together, in one whole world frame: running
// tweens, routines that wake every frame and ones that sleep, and timer tasks that fire every frame.
#include <benchmark/benchmark.h>

#include <cstdint>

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

// Wakes every frame, as a piece's follow-the-finger or a progress bar does.
Routine EveryFrame(int* wakes) {
  while (true) {
    ++*wakes;
    co_await NextFrame{};
  }
}

// Wakes after a short wait, again and again: a blinking hint.
Routine ShortWaits(int* wakes) {
  while (true) {
    ++*wakes;
    co_await WaitSeconds(0.01f);
  }
}

void BM_FrameWithRoutinesAndTimers(benchmark::State& state) {
  World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  auto* owner = GameObject::Create("owner")->AddComponent<Component>();
  int routineWakes = 0, timerFires = 0;
  for (int i = 0; i < 250; ++i) owner->StartRoutine(EveryFrame(&routineWakes));
  for (int i = 0; i < 150; ++i) owner->StartRoutine(ShortWaits(&routineWakes));
  for (int i = 0; i < 100; ++i) owner->StartRoutine(WaitLong());
  auto* timers = game::TimerSystem::Instance();
  for (int i = 0; i < 50; ++i) timers->AddFrameTask([&timerFires] { ++timerFires; }, 1, 0);
  for (int i = 0; i < 50; ++i) timers->AddTimeTask([&timerFires] { ++timerFires; }, 10.0f, 0);
  for (int i = 0; i < 1000; ++i) {
    auto* go = GameObject::Create("piece");
    Tweens::Move(go->transform(), {1, 2, 3}, 1.0f)->SetLoops(-1, LoopType::Yoyo);
  }
  World::Get().Frame(1.0f / 60.0f);
  routineWakes = timerFires = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    World::Get().Frame(1.0f / 60.0f);
    ++frames;
  }
  state.SetLabel("1000 tweens + 500 routines (400 waking) + 100 repeating timer tasks");
  state.counters["routine_wakes_per_frame"] = frames ? double(routineWakes) / double(frames) : 0;
  state.counters["timer_fires_per_frame"] = frames ? double(timerFires) / double(frames) : 0;
  World::ResetForTests();
  game::SingletonRegistry::ResetAll();  // the timer tasks count into this frame's locals
}
BENCHMARK(BM_FrameWithRoutinesAndTimers)->Name("frame_services/ours")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
