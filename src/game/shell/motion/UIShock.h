#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// Wiggles its object about the view axis with a short rest between wiggles, for as long as it lives.
class UIShock : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UIShock)
  void Start() override;

 private:
  engine::TweenRef wiggle;
};

}  // namespace game
