/*
 * Times the tween system under three loads: a whole world frame over 1,000 mixed tweens, the tween
 * advance alone over the same mix, and a whole frame over 1,000 looping sequences. Each benchmark
 * resets the world, builds its objects, steps one frame before the timed loop, and resets the
 * world again at the end so its objects don't weigh on the next one. Loop counts of -1 keep the
 * load constant however many iterations the library picks.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// 1,000 objects, each with an endless tween, so every frame advances 1,000 running tweens.
void MakeTweens(int count) {
  World::ResetForTests();
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("piece");
    Transform& t = go->transform();
    // Four kinds in turn, so a count of 1,000 gives 250 of each.
    switch (i % 4) {
      case 0: Tweens::LocalMove(t, {1, 2, 0}, 1.0f)->SetRelative()->SetLoops(-1, LoopType::Yoyo); break;
      case 1: Tweens::Scale(t, 1.2f, 0.5f)->SetLoops(-1, LoopType::Yoyo); break;
      case 2:
        Tweens::LocalRotate(t, {0, 0, 180}, 1.6f)->SetRelative()->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Incremental);
        break;
      default: Tweens::LocalMoveX(t, -820.0f, 0.5f)->SetRelative()->SetLoops(-1, LoopType::Incremental); break;
    }
  }
  World::Get().Frame(1 / 60.f);  // past the creation frame
}

void BM_WorldFrameWith1000Tweens(benchmark::State& state) {
  MakeTweens(1000);
  for (auto _ : state) World::Get().Frame(1 / 60.f);
  state.counters["tweens"] = TweenSystem::Get().Count();
  World::ResetForTests();
}
BENCHMARK(BM_WorldFrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

void BM_TweenAdvance1000(benchmark::State& state) {
  MakeTweens(1000);
  TweenSystem& system = TweenSystem::Get();
  // Calls the system directly, leaving the rest of the world frame out of the time.
  for (auto _ : state) system.AdvanceTweens(1 / 60.f, 1 / 60.f);
  World::ResetForTests();
}
BENCHMARK(BM_TweenAdvance1000)->Unit(benchmark::kMicrosecond);

void BM_Sequences1000(benchmark::State& state) {
  World::ResetForTests();
  for (int i = 0; i < 1000; ++i) {
    Transform& t = GameObject::Create("pop")->transform();
    // One loop lasts 0.15 + 0.15 + 0.1 + 0.1 = 0.5 s, or 30 frames at 1/60 s.
    Tweens::NewSequence()
        ->Append(Tweens::Scale(t, 1.1f, 0.15f))
        ->Append(Tweens::Scale(t, 0.8f, 0.15f))
        ->Append(Tweens::Scale(t, 1.1f, 0.1f))
        ->Append(Tweens::Scale(t, 1.0f, 0.1f))
        ->SetLoops(-1);
  }
  World::Get().Frame(1 / 60.f);
  for (auto _ : state) World::Get().Frame(1 / 60.f);
  World::ResetForTests();
}
BENCHMARK(BM_Sequences1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
