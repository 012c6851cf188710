#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace game {

// Pulses its object's scale up by `value` and back, endlessly. The rain button and the sign panel pause
// and restart the pulse.
class UIZoom : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UIZoom)
  float value = 0.1f;
  float time = 0.5f;

  void Start() override;
  void Stop();
  void StartT();

 private:
  void Begin();
  engine::TweenRef pulse;
  engine::Vec3 restScale{1, 1, 1};
  bool started = false;
  bool stopped = false;
};

}  // namespace game
