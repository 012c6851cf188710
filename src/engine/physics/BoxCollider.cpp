#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

btCollisionShape* BoxCollider::MakeShape() const { return new btBoxShape(btVector3(0.5f, 0.5f, 0.5f)); }

bool BoxCollider::ResizeShape(btCollisionShape& shape, const Vec3& lossyScale) {
  const Vec3 half = glm::max(glm::abs(size * lossyScale) * 0.5f, Vec3(1e-4f));
  auto& box = static_cast<btBoxShape&>(shape);
  const btVector3 now = box.getHalfExtentsWithMargin();
  // (half − margin) + margin need not give back half exactly in floats.
  const auto same = [](float a, float b) { return std::abs(a - b) <= 1e-6f * std::max(1.0f, b); };
  if (same(now.x(), half.x) && same(now.y(), half.y) && same(now.z(), half.z)) return false;
  // Bullet keeps the margin inside the box; small pieces (scale 0.1 while they pop in) need a smaller one
  // or the box would turn inside out.
  const float margin = std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z}));
  box.setMargin(margin);
  box.setImplicitShapeDimensions(btVector3(half.x - margin, half.y - margin, half.z - margin));
  return true;
}

}  // namespace engine
