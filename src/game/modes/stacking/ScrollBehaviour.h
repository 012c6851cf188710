#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Scrolls a texture of its object's renderer after every frame's updates: the 4096 cube's rainbow flows.
class ScrollBehaviour : public engine::Component {
 public:
  NM_COMPONENT_CLONE(ScrollBehaviour)

  int materialIndex = 0;
  std::string textureName = "_MainTex";
  engine::Vec2 uvAnimationRate{0, 0.5f};
  engine::Vec2 uvOffset{0, 0};

  void LateUpdate() override;
};

}  // namespace game
