#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace game {

class PolygonCollider2D;

// An image that takes a pointer hit only inside the outline of the polygon collider on its object.
class PreciseImage : public engine::Image {
 public:
  NM_COMPONENT_CLONE(PreciseImage)
  bool HitTest(engine::Vec2 localPoint) const override;

 private:
  mutable engine::Ref<PolygonCollider2D> outline;
  mutable bool fetched = false;
};

}  // namespace game
