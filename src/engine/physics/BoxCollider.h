#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local units (scaled with it).
class BoxCollider : public Collider {
 public:
  NM_COMPONENT_CLONE(BoxCollider)

  Vec3 size{1, 1, 1};

 protected:
  btCollisionShape* MakeShape() const override;
  bool ResizeShape(btCollisionShape& shape, const Vec3& lossyScale) override;
  Vec3 ShapeInput() const override { return size; }
};

}  // namespace engine
