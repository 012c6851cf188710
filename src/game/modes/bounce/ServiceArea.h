#pragma once

#include "engine/core/Component.h"

namespace game {

// A trigger volume by the launcher that nudges balls away from it, so a ball that rolled back never
// blocks the next shot. Balls that have touched nothing yet are left alone.
class ServiceArea : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override { Push(other); }
  void OnTriggerStay(engine::Collider& other) override { Push(other); }

 private:
  void Push(engine::Collider& other);
};

}  // namespace game
