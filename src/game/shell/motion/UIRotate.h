#pragma once

#include "engine/core/Component.h"

namespace game {

// Sways its object 20° about the view axis and back, endlessly.
class UIRotate : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UIRotate)
  void Start() override;
};

}  // namespace game
