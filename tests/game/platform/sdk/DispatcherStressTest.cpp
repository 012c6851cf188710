#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "game/platform/sdk/SdkFixture.h"

namespace {

// 10,000 actions per thread; NM_SDK_STRESS_ACTIONS sets another count for longer local runs.
int ActionsPerThread() {
  if (const char* v = std::getenv("NM_SDK_STRESS_ACTIONS")) {
    const int n = std::atoi(v);
    if (n > 0) return n;
  }
  return 10000;
}

}  // namespace

TEST_F(SdkTest, StressEightWorkersPostWhileTheMainLoopRunsEveryActionOnceOnTheMainThreadInOrder) {
  constexpr int kThreads = 8;
  const int perThread = ActionsPerThread();
  qzgame::MainThreadDispatcher::init();

  // Touched only by the actions, that is only on the main thread.
  std::vector<std::vector<int>> seen(kThreads);
  int offMainThread = 0;
  std::atomic<int> finishedThreads{0};

  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        qzgame::MainThreadDispatcher::sendMessage([&, t, i] {
          if (!engine::MainThreadQueue::IsMainThread()) ++offMainThread;
          seen[t].push_back(i);
        });
        if (i % 1000 == 0) std::this_thread::yield();
      }
      ++finishedThreads;
    });
  }
  // The main loop runs on while the workers post, and a little past them.
  int framesAfter = 0;
  while (framesAfter < 3) {
    Frame();
    if (finishedThreads.load() == kThreads) ++framesAfter;
  }
  for (auto& w : workers) w.join();
  Frame();

  EXPECT_EQ(offMainThread, 0);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(static_cast<int>(seen[t].size()), perThread) << "thread " << t;
    for (int i = 0; i < perThread; ++i) {
      ASSERT_EQ(seen[t][i], i) << "thread " << t << " out of order";
    }
  }
  EXPECT_FALSE(qzgame::MainThreadDispatcher::allowDispatch());
}
