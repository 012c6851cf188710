#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/ValueTween.h"

namespace engine {

enum class TransformProperty { Position, LocalPosition, LocalScale };

// Moves or scales a transform, on all axes or on one (axis 0..2). A one-axis tween writes only its axis,
// so tweens of different axes of one object run side by side.
class TransformTween : public ValueTween<Vec3> {
 public:
  TransformTween(Transform& transform, TransformProperty property, int axis, const Vec3& end, float duration);

  // Moves are left out: other code aims at where things are, seen or not.
  const Transform* OnlyTurnsOrScales() const override {
    return property_ == TransformProperty::LocalScale && !HasFrameCallbacks() ? &transform_ : nullptr;
  }

 protected:
  Vec3 Read() const override;
  void Write(const Vec3& value) override;

 private:
  Transform& transform_;
  TransformProperty property_;
  int axis_;  // -1: all
};

}  // namespace engine
