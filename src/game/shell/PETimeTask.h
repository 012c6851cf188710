#pragma once

#include <functional>

namespace game {

// One timed task; times are milliseconds on the task's clock.
struct PETimeTask {
  int id = 0;
  float destTime = 0;
  float dest = 0;
  std::function<void()> callBack;
  int count = 1;  // firings left; 0 repeats without end
  bool isRealtime = false;
};

}  // namespace game
