#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What a pointer handler learns about the pointer. Positions are screen pixels (origin bottom-left).
struct PointerEventData {
  Vec2 position{0, 0};
  Vec2 pressPosition{0, 0};
  Vec2 delta{0, 0};           // since the last event
  bool dragging = false;
  GameObject* hit = nullptr;  // the topmost raycast target under the pointer (may be null)
};

}  // namespace engine
