#pragma once

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
struct Sprite;
}  // namespace engine

namespace game {

class Extensions {
 public:
  // Spins a six-slot wheel five full turns plus the target angle in `time` seconds, then runs callback.
  // With distance ≠ 0 the first six children are laid out on a circle of the wheel's width × distance;
  // sprites[i], where given, is shown on slot i. Returns the slot index the spin ends on.
  static int StartTurn(engine::RectTransform& wheel, float distance, float time, bool isRange, int rangeNum,
                       std::function<void()> callback, const std::vector<engine::Sprite*>& sprites);
};

}  // namespace game
