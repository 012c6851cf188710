#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// Bobs its object up and to the left by `value` and back, endlessly (a pointing hand).
class UIPoint : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UIPoint)
  float value = 10;
  float time = 0.5f;

  void Start() override;
  void Stop();

 private:
  engine::TweenRef bob;
};

}  // namespace game
