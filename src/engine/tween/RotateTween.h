#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// Fast: the shortest way to the end angles (never more than 180° per axis).
// FastBeyond360: exactly the Euler difference, so 0 → 720 turns twice.
// WorldAxisAdd / LocalAxisAdd: turn by the given angles about the world (parent, for a local rotate) or
// the object's own axes; always relative.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Turns a transform, in Euler degrees.
class RotateTween : public Tween {
 public:
  RotateTween(Transform& transform, const Vec3& endDegrees, float duration, RotateMode mode, bool local);

  RotateMode mode() const { return mode_; }
  const Transform* OnlyTurnsOrScales() const override { return HasFrameCallbacks() ? nullptr : &transform_; }

 protected:
  void Startup() override;
  void Evaluate(float eased, int incrementalLoops) override;

 private:
  Quat Current() const;
  void Write(const Quat& q);

  Transform& transform_;
  Vec3 end_;
  RotateMode mode_;
  bool local_;
  Quat startRotation_{1, 0, 0, 0};
  Vec3 startEuler_{0};
  Vec3 change_{0};
};

}  // namespace engine
