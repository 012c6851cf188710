/*
 * Keeps a process-wide list of reset callbacks behind a mutex and runs them on demand.
 */
#include "game/shell/SingletonRegistry.h"

#include <mutex>

namespace game {

namespace {
std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void SingletonRegistry::Add(std::function<void()> reset) {
  std::lock_guard lock(Mutex());
  Resets().push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
  // The callbacks run from a copy with the lock released, so a reset may call Add without
  // deadlocking.
  std::vector<std::function<void()>> copy;
  {
    std::lock_guard lock(Mutex());
    copy = Resets();
  }
  for (auto& r : copy) r();
}

}  // namespace game
