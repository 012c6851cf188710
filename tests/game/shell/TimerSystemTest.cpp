#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/shell/TimerSystem.h"
#include "support/GameTest.h"

using namespace game;

namespace {

class TimerSystemTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    timers = TimerSystem::Create();
  }
  void TearDown() override { engine::World::ResetForTests(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::World::Get().Frame(1.0f / 60.0f);
  }
  TimerSystem* timers = nullptr;
};

TEST_F(TimerSystemTest, OneShotFiresInTheFirstFrameTwoSecondsLater) {
  int fired = 0;
  timers->AddTimeTask([&] { ++fired; }, 2, 1, false, PETimeUnit::Second);
  Frames(119);  // 1.983 s
  EXPECT_EQ(fired, 0);
  Frames(1);  // 2.000 s
  EXPECT_EQ(fired, 1);
  Frames(200);
  EXPECT_EQ(fired, 1);
  // A task that has run for the last time gives its id back.
  EXPECT_TRUE(timers->IdsInUse().empty());
}

// Without a unit the delay is in milliseconds, and a count of 0 repeats without end.
TEST_F(TimerSystemTest, CountedAndEndlessRepeats) {
  int three = 0, forever = 0;
  timers->AddTimeTask([&] { ++three; }, 100, 3);
  timers->AddTimeTask([&] { ++forever; }, 100, 0);
  Frames(60);  // one second
  EXPECT_EQ(three, 3);
  // One second holds ten periods of 100 ms; asking for nine allows the tenth to slip past the last
  // frame through rounding.
  EXPECT_GE(forever, 9);
  EXPECT_EQ(timers->IdsInUse().size(), 1u);  // the finished one's id is free again
}

// Even with a delay of 0, a task added during a callback is not run in the same frame, so a
// callback that keeps adding tasks cannot hold a frame up.
TEST_F(TimerSystemTest, TaskAddedByACallbackWaitsForTheNextFrame) {
  int inner = 0;
  timers->AddFrameTask([&] { timers->AddFrameTask([&] { ++inner; }, 0, 1); }, 0, 1);
  Frames(1);
  EXPECT_EQ(inner, 0);
  Frames(1);
  EXPECT_EQ(inner, 1);
}

// The fourth argument picks the clock: false follows the scaled game time, true ignores the scale.
// Ten frames are about 167 ms, well over the 50 ms delay, so only the stopped clock can hold the
// first task back.
TEST_F(TimerSystemTest, GameTimeTasksStopWithTheClockRealTimeOnesDoNot) {
  int game = 0, real = 0;
  timers->AddTimeTask([&] { ++game; }, 50, 1, false);
  timers->AddTimeTask([&] { ++real; }, 50, 1, true);
  engine::Time::SetTimeScale(0);
  Frames(10);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine::Time::SetTimeScale(1);
  Frames(10);
  EXPECT_EQ(game, 1);
}

// Deleting an unknown frame task is logged, deleting an unknown time task just returns false.
TEST_F(TimerSystemTest, DeleteAndReplaceOfUnknownIds) {
  engine::Log::ClearHistory();
  EXPECT_FALSE(timers->DeleteFrameTask(77));
  EXPECT_TRUE(engine::Log::Contains("删除计帧任务77失败，找不到这个ID的计帧任务"));
  EXPECT_FALSE(timers->DeleteTimeTask(78));
  EXPECT_FALSE(engine::Log::Contains("78"));
  EXPECT_FALSE(timers->ReplaceTimeTask(79, [] {}, 1));
  EXPECT_TRUE(engine::Log::Contains("替换计时任务79失败，找不到这个ID的计时任务"));
  int fired = 0;
  const int id = timers->AddTimeTask([&] { fired += 1; }, 100);
  EXPECT_TRUE(timers->ReplaceTimeTask(id, [&] { fired += 10; }, 100));
  Frames(10);
  // Exactly 10 shows that the new callback ran once and the replaced one, which would have added
  // 1, did not.
  EXPECT_EQ(fired, 10);
}

TEST_F(TimerSystemTest, IdentifiersWrapAndSkipThoseInUse) {
  // The next id tried is the last one plus one. The long delays below keep each task pending, and
  // so its id in use, to the end of the test.
  timers->SetLastIdForTests(2147483645);
  const int a = timers->AddTimeTask([] {}, 10000);
  EXPECT_EQ(a, 2147483646);
  timers->SetLastIdForTests(2147483645);
  const int b = timers->AddTimeTask([] {}, 10000);  // 2147483646 is taken: wraps to 0
  EXPECT_EQ(b, 0);
  const int c = timers->AddTimeTask([] {}, 10000);
  EXPECT_EQ(c, 1);
}

// A callback that throws does not lose its remaining runs: n reaches 2 although the first run
// threw. An empty callback is logged and does not disturb the other task.
TEST_F(TimerSystemTest, ThrowingOrEmptyCallbacksAreLoggedAndScheduleGoesOn) {
  engine::Log::ClearHistory();
  int n = 0;
  timers->AddTimeTask([&] {
    ++n;
    throw std::runtime_error("boom");
  }, 100, 2);
  timers->AddTimeTask(nullptr, 10);
  Frames(30);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(engine::Log::Contains("调用定时任务回调出错...:boom"));
  EXPECT_TRUE(engine::Log::Contains("定时任务的回调为空"));
}

}  // namespace
