/*
 * Turns a transform from a rotation recorded once in Startup. Evaluate rebuilds the result from
 * that start and change_ at each step instead of adding to the current rotation, so rounding does
 * not build up and time can run backwards.
 */
#include "engine/tween/RotateTween.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Into (-180, 180]: the short way round.
float Shortest(float deg) {
  // fmod keeps the sign and stays within one turn, so a single correction is enough: 350 becomes
  // -10, and -180 becomes 180.
  float d = std::fmod(deg, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
}  // namespace

RotateTween::RotateTween(Transform& transform, const Vec3& endDegrees, float duration, RotateMode mode,
                         bool local)
    : Tween(duration, Ease::OutQuad), transform_(transform), end_(endDegrees), mode_(mode), local_(local) {
  BindTarget(&transform.gameObject());
}

Quat RotateTween::Current() const { return local_ ? transform_.localRotation() : transform_.rotation(); }

void RotateTween::Write(const Quat& q) {
  if (local_) {
    transform_.SetLocalRotation(q);
  } else {
    transform_.SetRotation(q);
  }
}

void RotateTween::Startup() {
  startRotation_ = Current();
  if (mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd) {
    // Here the given angles are already the amount to turn, so no Euler start is needed.
    change_ = end_;
    return;
  }
  startEuler_ = QuatToEuler(startRotation_);
  const Vec3 end = relative_ ? startEuler_ + end_ : end_;
  change_ = end - startEuler_;
  // A relative turn means its full amount; only an absolute target takes the short way.
  if (mode_ == RotateMode::Fast && !relative_) {
    // From 350 to 10 the difference of -340 becomes 20.
    change_ = {Shortest(change_.x), Shortest(change_.y), Shortest(change_.z)};
  }
}

void RotateTween::Evaluate(float eased, int incrementalLoops) {
  // Whole loops add full turns of change_: loop 2 at half way with a change of 90 gives 225.
  const Vec3 amount = change_ * (eased + static_cast<float>(incrementalLoops));
  switch (mode_) {
    case RotateMode::Fast:
    case RotateMode::FastBeyond360: Write(EulerToQuat(startEuler_ + amount)); break;
    // The order of the product picks the axes: the turn on the left goes about the outer axes, on
    // the right about the object's own.
    case RotateMode::WorldAxisAdd: Write(EulerToQuat(amount) * startRotation_); break;
    case RotateMode::LocalAxisAdd: Write(startRotation_ * EulerToQuat(amount)); break;
  }
}

}  // namespace engine
