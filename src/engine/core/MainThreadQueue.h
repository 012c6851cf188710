#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Work posted from any thread, run on the main thread at the start of the next frame in arrival order.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> fn);
  static void Drain();
  static bool IsMainThread();
  static void SetMainThread();  // the thread that steps the world
  static size_t Pending();
  static void Clear();
};

}  // namespace engine
