#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// A flat outline in its object's local plane, used to decide pointer hits on odd-shaped images.
class PolygonCollider2D : public engine::Component {
 public:
  NM_COMPONENT_CLONE(PolygonCollider2D)
  std::vector<engine::Vec2> points;
  engine::Vec2 offset{0, 0};

  // Even-odd rule; a point on an edge may fall either way.
  bool OverlapLocalPoint(engine::Vec2 p) const;
};

}  // namespace game
