#pragma once

#include "engine/core/Component.h"

namespace game {

// Gives its pooled object back to the pool `time` seconds after each time it becomes active.
class DestroyMe : public engine::Component {
 public:
  NM_COMPONENT_CLONE(DestroyMe)
  float time = 0.2f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Each activation has its own number, so a return scheduled for an earlier use of the object
  // never takes back a later one.
  int generation = 0;
};

}  // namespace game
