#pragma once

#include <functional>

namespace game {

// One frame task; due at a frame number.
struct PEFrameTask {
  int id = 0;
  int destFrame = 0;
  int dest = 0;
  std::function<void()> callBack;
  int count = 1;
};

}  // namespace game
