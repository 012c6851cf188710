#pragma once

#include "engine/core/Component.h"

namespace content {

// Hands a pooled effect back to the pool once it has played, because the pool never reclaims anything.
class EffectLifetime : public engine::Component {
 public:
  float time = 1.0f;

  void OnEnable() override;
};

}  // namespace content
