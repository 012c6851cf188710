#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class Ball;

// The number floating over a bounce ball on the canvas: follows it after every frame's updates and
// shrinks as the number grows longer.
class NumItem : public engine::Component {
 public:
  engine::Text* numText = nullptr;
  // The followed ball; reads null once the ball goes back to its pool.
  engine::Ref<Ball> ball;
  // The followed ball's transform, or nullptr: taken from the ball each time, never kept.
  engine::Transform* target() const;

  void Awake() override;
  void LateUpdate() override;

  void Init(Ball* ball);
  void UpdateNum(int level);
  void Recycle();
  // 0.6 + 0.1 × ball scale + 0.05 × ball height + a length term (the goal ball's labels read smaller).
  static float LabelScale(float ballScale, float ballHeight, int textLength, bool isGoal);

 private:
  // The number and its drop shadow: every text under the label shows the same number.
  std::vector<engine::Text*> texts;
  // What the label was last placed from: the view's epoch, the ball's and the label's transform
  // versions, the text's length and whether the ball was the goal.
  struct Placed {
    unsigned epoch = 0, ballVersion = 0, ownVersion = 0;
    int length = -1;
    bool goal = false;
    bool operator==(const Placed&) const = default;
  };
  Placed placed_;
};

}  // namespace game
