/*
 * Connects ValueTween to one vector of a transform: Read fetches the one property_ selects, and
 * Write stores it through the matching setter.
 */
#include "engine/tween/TransformTween.h"

#include "engine/core/GameObject.h"

namespace engine {

TransformTween::TransformTween(Transform& transform, TransformProperty property, int axis, const Vec3& end,
                               float duration)
    : ValueTween<Vec3>(end, duration), transform_(transform), property_(property), axis_(axis) {
  BindTarget(&transform.gameObject());
}

Vec3 TransformTween::Read() const {
  switch (property_) {
    case TransformProperty::Position: return transform_.position();
    case TransformProperty::LocalPosition: return transform_.localPosition();
    case TransformProperty::LocalScale: return transform_.localScale();
  }
  return {};
}

void TransformTween::Write(const Vec3& value) {
  Vec3 v = value;
  if (axis_ >= 0) {
    // The other axes are read afresh at each write: for axis 1, value (9, 5, 9) over a current (1,
    // 2, 3) writes (1, 5, 3).
    v = Read();
    v[axis_] = value[axis_];
  }
  switch (property_) {
    case TransformProperty::Position: transform_.SetPosition(v); break;
    case TransformProperty::LocalPosition: transform_.SetLocalPosition(v); break;
    case TransformProperty::LocalScale: transform_.SetLocalScale(v); break;
  }
}

}  // namespace engine
