#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  NM_COMPONENT_CLONE(SphereCollider)

  float radius = 0.5f;

 protected:
  btCollisionShape* MakeShape() const override;
  bool ResizeShape(btCollisionShape& shape, const Vec3& lossyScale) override;
  Vec3 ShapeInput() const override { return Vec3(radius); }
};

}  // namespace engine
