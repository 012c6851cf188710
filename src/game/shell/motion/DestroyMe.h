#pragma once

#include "engine/core/Component.h"

namespace game {

// Gives its pooled object back to the pool `time` seconds after each time it becomes active.
class DestroyMe : public engine::Component {
 public:
  NM_COMPONENT_CLONE(DestroyMe)
  float time = 0.2f;

  void OnEnable() override;
};

}  // namespace game
