#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

// What a ray cast found: the nearest collider along the ray.
struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0, 0, 0};
  Vec3 normal{0, 0, 0};
  float distance = 0;

  Rigidbody* rigidbody() const;
};

}  // namespace engine
