#pragma once

#include "engine/core/Component.h"

namespace game {

// Spins its object about the view axis, half a turn every 1.6 s, without end (light rays, wheels).
class UIRoate : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UIRoate)
  void Start() override;
};

}  // namespace game
