/*
 * Checks on which thread and in which order actions handed to the main-thread dispatcher run. An
 * action sent from the main thread after init runs at once, while one sent from a worker waits in
 * a queue until a frame lets the dispatch component drain it. Init has to happen on the main
 * thread for this to work, and the tests cover what happens before it, when it is called from a
 * worker, and when an action throws. The last test follows the same path through the library's own
 * requests for the app thread.
 */
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/platform/sdk/QzThread.h"
#include "game/platform/sdk/SdkLoader.h"
#include "game/platform/sdk/SdkFixture.h"

using qzgame::MainThreadDispatcher;

namespace {

// Joins before returning, so everything the worker sent is already queued when the test goes on,
// and the order is the same on each run.
void FromWorker(const std::function<void()>& fn) {
  std::thread worker(fn);
  worker.join();
}

}  // namespace

TEST_F(SdkTest, MainThreadActionRunsAtOnceWorkerActionsAtTheNextDispatchInOrder) {
  MainThreadDispatcher::init();
  std::vector<int> ran;
  qzgame::QzThread::post([&] { ran.push_back(0); });
  EXPECT_EQ(ran, std::vector<int>{0}) << "sent from the main thread, it runs before post returns";

  FromWorker([&] {
    // The index is copied into each action, since the loop variable is gone by the time the action
    // runs.
    for (int i = 1; i <= 3; ++i) qzgame::QzThread::post([&ran, i] { ran.push_back(i); });
  });
  EXPECT_EQ(ran.size(), 1u) << "sent from a worker, it waits for the dispatch";
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3}));
}

// Until init, the dispatcher does not know which thread is the main one, so even an action sent
// from here is queued, and frames alone do not run it.
TEST_F(SdkTest, BeforeInitEveryActionQueuesAndNothingDrainsIt) {
  int ran = 0;
  MainThreadDispatcher::sendMessage([&] { ++ran; });
  FromWorker([&] { MainThreadDispatcher::sendMessage([&] { ++ran; }); });
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(ran, 0);
  // True while actions are waiting.
  EXPECT_TRUE(MainThreadDispatcher::allowDispatch());

  MainThreadDispatcher::init();
  Frame();
  EXPECT_EQ(ran, 2) << "the dispatch component drains what waited";
}

TEST_F(SdkTest, FailingActionIsLoggedAndTheRestOfItsBatchStillRuns) {
  MainThreadDispatcher::init();
  std::vector<std::string> ran;
  FromWorker([&] {
    MainThreadDispatcher::sendMessage([&] { ran.push_back("first"); });
    MainThreadDispatcher::sendMessage([] { throw std::runtime_error("no such ad"); });
    // Not a std::exception, so it has no text to log, but it too must be caught or the last action
    // would not run.
    MainThreadDispatcher::sendMessage([] { throw 42; });
    MainThreadDispatcher::sendMessage([&] { ran.push_back("last"); });
  });
  Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(engine::Log::Contains("no such ad"));

  // The dispatch routine lives on for later batches.
  FromWorker([&] { MainThreadDispatcher::sendMessage([&] { ran.push_back("next batch"); }); });
  Frame();
  EXPECT_EQ(ran.back(), "next batch");
}

TEST_F(SdkTest, InitFromAWorkerRecordsNoMainThreadAndLeavesTheHelperToTheMainThread) {
  FromWorker([] { MainThreadDispatcher::init(); });
  EXPECT_FALSE(MainThreadDispatcher::HasMainThread());
  EXPECT_TRUE(engine::Log::Contains("Trying to Init a WorkerThread as the MainThread! "));
  // Init on a worker has to leave the scene alone; the helper is made during the next frame, on
  // the main thread.
  EXPECT_FALSE(MainThreadDispatcher::HasDispatchHelper()) << "no scene object is made off the main thread";
  EXPECT_EQ(engine::World::Get().FindRoot("MainThreadDispatchHelper"), nullptr);

  Frame();
  EXPECT_TRUE(MainThreadDispatcher::HasDispatchHelper());
  EXPECT_TRUE(MainThreadDispatcher::HasMainThread());
  engine::GameObject* helper = engine::World::Get().FindRoot("MainThreadDispatchHelper");
  ASSERT_NE(helper, nullptr);
  // Persistent, so that the helper is kept when scenes change.
  EXPECT_TRUE(helper->persistent());
  int ran = 0;
  // Shows that the late start is complete: an action sent by a worker is drained like any other.
  FromWorker([&] { MainThreadDispatcher::sendMessage([&] { ++ran; }); });
  Frame();
  EXPECT_EQ(ran, 1);
}

TEST_F(SdkTest, LoaderStartsTheLibraryAndItsAppThreadRequestsRunOnTheMainThread) {
  qzgame::SdkLoader::init();
  const std::string calls = Recording::Calls();
  const size_t request = calls.find("Qzgame_SdkLoader_setRequestAppThreadFunc()");
  const size_t start = calls.find("Qzgame_SdkLoader_init()");
  ASSERT_NE(request, std::string::npos);
  ASSERT_NE(start, std::string::npos);
  // Set the other way round, the library could ask for the app thread before it had a function to
  // ask with.
  EXPECT_LT(request, start) << "the request function is set before the library starts";
  EXPECT_TRUE(qzgame::QzCrash::isInitialized());

  bool finished = false;
  qzgame::QzGames::onSplashScreenFinish([&] { finished = true; });
  // Arranges for the splash callback to be fired from within the next dispatch, so finished turns
  // true only if the dispatch really happens.
  Recording::Get<Recording_fireOnDispatch_t>("Recording_fireOnDispatch")("onSplashScreenFinish");
  Recording::Get<Recording_requestAppThreadFromWorker_t>("Recording_requestAppThreadFromWorker")();
  // The request came from the library's worker, so it is queued and must wait for the frame below.
  EXPECT_FALSE(Recording::Called("Qzgame_SdkLoader_dispatchAppThread()")) << "not on the library's worker";
  Frame();
  EXPECT_TRUE(Recording::Called("Qzgame_SdkLoader_dispatchAppThread()"));
  EXPECT_TRUE(finished);
  // The recording library compares threads itself: 1 means that the dispatch ran on the thread
  // that started it.
  EXPECT_EQ(Recording::Get<Recording_dispatchOnInitThread_t>("Recording_dispatchOnInitThread")(), 1);
}
