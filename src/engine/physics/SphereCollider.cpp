/*
 * Sizes a Bullet sphere from the radius and the largest absolute scale axis: radius 0.5 at scale
 * (1, -3, 2) gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

btCollisionShape* SphereCollider::MakeShape() const { return new btSphereShape(0.5f); }

bool SphereCollider::ResizeShape(btCollisionShape& shape, const Vec3& lossyScale) {
  const Vec3 s = glm::abs(lossyScale);
  const float r = std::max(std::abs(radius) * std::max({s.x, s.y, s.z}), 1e-4f);
  auto& sphere = static_cast<btSphereShape&>(shape);
  // False tells the caller that the size did not change.
  if (sphere.getRadius() == r) return false;
  sphere.setUnscaledRadius(r);
  return true;
}

}  // namespace engine
