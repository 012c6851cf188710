#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

// World ↔ 720 × 1280 reference-canvas conversions (origin at the canvas centre), on the main camera.
class Utils {
 public:
  static engine::Vec3 WorldToUI(const engine::Vec3& world);
  // The world point under the pointer at the depth of trans.
  static engine::Vec3 UIToWorld(const engine::Transform& trans);
};

}  // namespace game
