#include "game/platform/sdk/MainThreadDispatcher.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "game/platform/sdk/MainThreadDispatchHelper.h"

namespace qzgame {

namespace {

std::vector<MainThreadDispatcher::Action> msgQueue;
std::mutex queueMutex;
// Touched only on the main thread.
engine::Ref<MainThreadDispatchHelper> dispatchHelper;
// A default id means none recorded; read from every sending thread.
std::atomic<std::thread::id> mainThread{};
std::atomic<bool> completionPosted{false};

bool OnRecordedMainThread() {
  const std::thread::id recorded = mainThread.load(std::memory_order_acquire);
  return recorded != std::thread::id() && recorded == std::this_thread::get_id();
}

}  // namespace

void MainThreadDispatcher::init() {
  // The main thread is the engine's, which steps the world; no guess from thread ids.
  if (!engine::MainThreadQueue::IsMainThread()) {
    if (mainThread.load(std::memory_order_acquire) == std::thread::id()) {
      engine::Log::Warn("Trying to Init a WorkerThread as the MainThread! ");
    }
    // A scene object may only be made on the main thread: leave it to the next frame there.
    if (!completionPosted.exchange(true)) engine::MainThreadQueue::Post([] { CompleteOnMainThread(); });
    return;
  }
  CompleteOnMainThread();
}

void MainThreadDispatcher::CompleteOnMainThread() {
  completionPosted = false;
  if (mainThread.load(std::memory_order_acquire) == std::thread::id()) {
    mainThread.store(std::this_thread::get_id(), std::memory_order_release);
  }
  if (!dispatchHelper) {
    engine::GameObject* go = engine::GameObject::Create("MainThreadDispatchHelper");
    engine::World::Get().DontDestroyOnLoad(go);
    dispatchHelper = go->AddComponent<MainThreadDispatchHelper>();
  }
}

void MainThreadDispatcher::sendMessage(Action action) {
  if (!action) return;
  if (OnRecordedMainThread()) {
    action();
    return;
  }
  std::lock_guard lock(queueMutex);
  msgQueue.push_back(std::move(action));
}

bool MainThreadDispatcher::allowDispatch() {
  std::lock_guard lock(queueMutex);
  return !msgQueue.empty();
}

void MainThreadDispatcher::dispatchMessage() {
  std::vector<Action> batch;
  {
    std::lock_guard lock(queueMutex);
    if (msgQueue.empty()) return;
    batch.swap(msgQueue);
  }
  for (Action& action : batch) {
    // One failing action must neither lose the ones behind it nor end the dispatch routine.
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("MainThreadDispatcher: action failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("MainThreadDispatcher: action failed");
    }
  }
}

bool MainThreadDispatcher::HasMainThread() { return mainThread.load() != std::thread::id(); }

bool MainThreadDispatcher::HasDispatchHelper() { return static_cast<bool>(dispatchHelper); }

void MainThreadDispatcher::ResetForTests() {
  {
    std::lock_guard lock(queueMutex);
    msgQueue.clear();
  }
  if (MainThreadDispatchHelper* helper = dispatchHelper.Get()) engine::GameObject::Destroy(&helper->gameObject());
  dispatchHelper.Reset();
  mainThread.store(std::thread::id());
  completionPosted = false;
}

}  // namespace qzgame
