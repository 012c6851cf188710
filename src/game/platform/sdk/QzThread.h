#pragma once

#include <functional>

namespace qzgame {

// The layer's entry to the main-thread dispatcher.
class QzThread {
 public:
  static void init();
  static void post(std::function<void()> action);
};

}  // namespace qzgame
