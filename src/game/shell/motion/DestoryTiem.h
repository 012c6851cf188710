#pragma once

#include "engine/core/Component.h"

namespace game {

// Destroys its object `time` seconds after its first frame.
class DestoryTiem : public engine::Component {
 public:
  NM_COMPONENT_CLONE(DestoryTiem)
  float time = 2;

  void Start() override;
};

}  // namespace game
