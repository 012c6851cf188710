#pragma once

#include <functional>

namespace qzgame {

// Lets the native library and other threads run work on the engine's main thread: an action sent from the
// main thread runs at once, one sent from any other thread is queued and runs at the next dispatch, in the
// order sent.
class MainThreadDispatcher {
 public:
  using Action = std::function<void()>;

  // Records the engine's main thread and creates the dispatch component. Called from another thread it
  // records nothing and logs a warning; the component is then made on the main thread's next frame.
  static void init();
  static void sendMessage(Action action);
  // Runs every queued action in order; one that fails is logged and the rest still run.
  static void dispatchMessage();
  static bool allowDispatch();

  static bool HasMainThread();
  static bool HasDispatchHelper();
  // Forgets the main thread, the queue and the component, for a fresh start in tests.
  static void ResetForTests();

 private:
  static void CompleteOnMainThread();
};

}  // namespace qzgame
