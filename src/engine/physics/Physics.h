#pragma once

#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Scene-wide physics settings and queries.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // The nearest collider on a layer in layerMask along the ray; maxDistance infinity means no limit.
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = LayerMask::kDefaultRaycastLayers, bool hitTriggers = true);
  static Vec3 gravity();
  static void SetGravity(const Vec3& g);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  // Makes Bullet see transforms moved by code since the last step.
  static void SyncTransforms();
};

}  // namespace engine
