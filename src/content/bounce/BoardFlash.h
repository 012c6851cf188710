#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace content {

// The board model's stand-in for an animator: the trigger "Unlock" makes the goal gate flash and pulse.
class BoardFlash : public engine::Component {
 public:
  engine::Transform* gate = nullptr;

  void Awake() override;
  void SetTrigger(std::string_view name);
};

}  // namespace content
