#pragma once

#include "engine/core/Component.h"

namespace game {

// Slides its object to the left and back four times, then hides its parent (the first-run guide hand).
class UIRight : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UIRight)
  void Start() override;
};

}  // namespace game
