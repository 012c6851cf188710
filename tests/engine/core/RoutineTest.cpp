/*
 * Steps the world by hand in frames of 1/60 s and checks in which frame each kind of wait lets a
 * routine go on. The routines report through pointers into the test's own variables, so those must
 * outlive them. A component owns the routines it starts: the tests cover a routine ending by
 * itself, by its handle, and with its owner's deactivation or destruction. Calls by name with a
 * delay are timed the same way.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

using namespace engine;

namespace {

class RoutineTest : public ::testing::Test {
 protected:
  // The world is a single shared instance; without the reset, objects and the frame count would
  // carry over between tests.
  void SetUp() override { World::ResetForTests(); }
  void TearDown() override { World::ResetForTests(); }
  static void Frame() { World::Get().Frame(1.0f / 60.0f); }
};

Routine Steps(std::vector<int>* log) {
  log->push_back(Time::frameCount());
  co_await NextFrame();
  log->push_back(Time::frameCount());
  co_await WaitSeconds(0.1f);
  log->push_back(Time::frameCount());
}

TEST_F(RoutineTest, BodyRunsAtOnceThenResumesFrameByFrame) {
  auto* c = GameObject::Create("a")->AddComponent<Component>();
  std::vector<int> log;
  Frame();  // frame 1
  RoutineHandle h = c->StartRoutine(Steps(&log));
  EXPECT_EQ(log, std::vector<int>{1});
  EXPECT_TRUE(World::Get().routines().IsRunning(h));
  Frame();  // frame 2: NextFrame resumes
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  for (int i = 0; i < 5; ++i) Frame();  // 0.1 s at 1/60 s: the 6th frame after is due
  // Five frames make only 0.083 s, so the wait begun in frame 2 still holds; the sixth ends it in
  // frame 8.
  EXPECT_EQ(log.size(), 2u);
  Frame();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 8}));
  EXPECT_FALSE(World::Get().routines().IsRunning(h));
}

// Has no end of its own, so it stops only when something outside stops it.
Routine Forever(int* n) {
  while (true) {
    ++*n;
    co_await NextFrame();
  }
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwnerAndByHandle) {
  auto* go = GameObject::Create("a");
  auto* c = go->AddComponent<Component>();
  int a = 0, b = 0;
  RoutineHandle ha = c->StartRoutine(Forever(&a));
  c->StartRoutine(Forever(&b));
  Frame();
  c->StopRoutine(ha);
  Frame();
  // The body counts once at the start and once per frame: a was stopped after one frame, giving 2,
  // while b ran for two, giving 3.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 3);
  go->SetActive(false);  // deactivation ends them, as it does for pooled objects
  go->SetActive(true);
  Frame();
  // Activating the object again does not bring its routines back.
  EXPECT_EQ(b, 3);
  // A fresh routine, so that the destruction below has a running one to end.
  c->StartRoutine(Forever(&b));
  GameObject::Destroy(go);
  Frame();
  Frame();
  EXPECT_EQ(World::Get().routines().Count(), 0u);
}

Routine EndOfFrames(std::vector<int>* log) {
  for (int i = 0; i < 3; ++i) {
    co_await EndOfFrame();
    log->push_back(Time::frameCount());
  }
}

TEST_F(RoutineTest, EndOfFrameResumesOncePerFrame) {
  auto* c = GameObject::Create("a")->AddComponent<Component>();
  std::vector<int> log;
  c->StartRoutine(EndOfFrames(&log));
  Frame();
  Frame();
  Frame();
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

Routine WaitFlag(bool* flag, bool* done) {
  co_await WaitUntil{[flag] { return *flag; }};
  *done = true;
}

TEST_F(RoutineTest, WaitUntilPollsEachFrame) {
  auto* c = GameObject::Create("a")->AddComponent<Component>();
  bool flag = false, done = false;
  c->StartRoutine(WaitFlag(&flag, &done));
  Frame();
  EXPECT_FALSE(done);
  flag = true;
  Frame();
  EXPECT_TRUE(done);
}

TEST_F(RoutineTest, WaitSecondsFollowsGameTimeAndRealtimeDoesNot) {
  auto* c = GameObject::Create("a")->AddComponent<Component>();
  bool game = false, real = false;
  // The pointer is passed as an argument because a coroutine copies its parameters into its own
  // frame. A capture would live in the temporary lambda, which is gone by the time the routine
  // resumes.
  c->StartRoutine([](bool* f) -> Routine { co_await WaitSeconds(0.05f); *f = true; }(&game));
  c->StartRoutine([](bool* f) -> Routine { co_await WaitRealtime(0.05f); *f = true; }(&real));
  Time::SetTimeScale(0);
  // Five frames are 0.083 s, more than the 0.05 s both wait for, but at scale 0 game time stands
  // still.
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_FALSE(game);
  EXPECT_TRUE(real);
  Time::SetTimeScale(1);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, InvokeByNameAndRepeatingCalls) {
  auto* c = GameObject::Create("a")->AddComponent<Component>();
  int once = 0, rep = 0;
  c->BindMethod("MoveScene", [&] { ++once; });
  c->BindMethod("Tick", [&] { ++rep; });
  c->Invoke("MoveScene", 0.1f);
  // The first call comes after 0.05 s and the later ones 0.1 s apart.
  c->InvokeRepeating("Tick", 0.05f, 0.1f);
  EXPECT_TRUE(c->IsInvoking("MoveScene"));
  for (int i = 0; i < 30; ++i) Frame();  // 0.5 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(rep, 5);  // at 0.05, 0.15, 0.25, 0.35, 0.45
  c->CancelInvoke("Tick");
  for (int i = 0; i < 30; ++i) Frame();
  // Without the cancel, another half second would have added five more calls.
  EXPECT_EQ(rep, 5);
}

}  // namespace
