#pragma once

#include <functional>
#include <vector>

namespace game {

// Every single instance registers how to forget itself, so one call gives tests a fresh game.
class SingletonRegistry {
 public:
  static void Add(std::function<void()> reset);
  static void ResetAll();
};

}  // namespace game
