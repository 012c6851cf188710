#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace game {

// One falling packet of the rain. A tap catches it: it stops, bursts and counts.
class RainHB : public engine::Component {
 public:
  NM_COMPONENT_CLONE(RainHB)
  engine::TweenRef hbTween;

  void Start() override;
  void Stop();
};

}  // namespace game
