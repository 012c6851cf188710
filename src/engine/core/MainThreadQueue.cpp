/*
 * Holds jobs posted by other threads behind one mutex until a drain runs them in the order they
 * came.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex gMutex;
std::vector<std::function<void()>> gQueue;
// Starts as the thread that runs static initialisation, until SetMainThread names another.
std::thread::id gMain = std::this_thread::get_id();
}  // namespace

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(gMutex);
  gQueue.push_back(std::move(fn));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(gMutex);
    // Jobs run outside the lock, so a job may call Post without deadlocking; what it posts waits
    // for the next Drain.
    batch.swap(gQueue);
  }
  for (auto& fn : batch) {
    // One failing job must not drop the ones behind it.
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread job failed: ") + e.what());
    } catch (...) {
      Log::Error("main-thread job failed");
    }
  }
}

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == gMain; }
void MainThreadQueue::SetMainThread() { gMain = std::this_thread::get_id(); }

size_t MainThreadQueue::Pending() {
  std::lock_guard lock(gMutex);
  return gQueue.size();
}

void MainThreadQueue::Clear() {
  std::lock_guard lock(gMutex);
  gQueue.clear();
}

}  // namespace engine
