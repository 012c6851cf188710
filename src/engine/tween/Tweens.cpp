/*
 * Builds the ready-made tweens and starts them. A shortcut turns its arguments into a property, an
 * axis and an end value, creates the matching tween as a shared pointer and passes it through Run,
 * which puts it on TweenSystem's list and returns the same handle. Joining the list does not
 * advance the tween; that waits for the system's tween phase, so settings chained onto the handle
 * in the same statement come first. The system holds its own reference, so dropping the handle
 * does not stop the tween.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/FunctionTween.h"
#include "engine/tween/TransformTween.h"

namespace engine::Tweens {

namespace {

// Shared body of the To overloads. The callbacks are moved on towards the tween, so whatever they
// capture by reference has to stay valid while it runs; binding to an owner ends the tween with
// that object.
template <class T>
TweenRef Function(const Object* owner, std::function<T()> getter, std::function<void(T)> setter, T end,
                  float duration) {
  auto t = std::make_shared<FunctionTween<T>>(std::move(getter), std::move(setter), end, duration);
  // Bound before Run, so the tween is on the system's list with its owner from the start and
  // Kill(owner) can find it.
  t->SetTarget(owner);
  return Run<Tween>(std::move(t));
}

// axis and end belong together: -1 comes with a full vector, 0 to 2 with a vector from OnAxis that
// carries a value in that one component.
TweenRef Transformed(Transform& t, TransformProperty p, int axis, Vec3 end, float duration) {
  return Run<Tween>(std::make_shared<TransformTween>(t, p, axis, end, duration));
}

// OnAxis(1, 5) gives (0, 5, 0). The zeros are fillers, not targets, so the same axis index has to
// travel with the result. axis indexes the vector and must be 0 to 2; the -1 used for whole
// vectors must not get here.
Vec3 OnAxis(int axis, float v) {
  Vec3 e(0);
  e[axis] = v;
  return e;
}

}  // namespace

TweenRef To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
            float duration) {
  return Function<float>(owner, std::move(getter), std::move(setter), end, duration);
}

TweenRef To(const Object* owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
            float duration) {
  return Function<Vec2>(owner, std::move(getter), std::move(setter), end, duration);
}

TweenRef To(const Object* owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
            float duration) {
  return Function<Vec3>(owner, std::move(getter), std::move(setter), end, duration);
}

TweenRef To(const Object* owner, std::function<Vec4()> getter, std::function<void(Vec4)> setter, Vec4 end,
            float duration) {
  return Function<Vec4>(owner, std::move(getter), std::move(setter), end, duration);
}

TweenRef To(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
            float duration) {
  // Colours are tweened as their four channels.
  std::function<Vec4()> get = [g = std::move(getter)] { return g ? g().ToVec4() : Vec4(0); };
  // The wrapper is never empty itself, even around an empty setter, so the test has to be made in
  // here: calling an empty std::function throws.
  std::function<void(Vec4)> set = [s = std::move(setter)](Vec4 v) {
    if (s) s(Color::FromVec4(v));
  };
  return Function<Vec4>(owner, std::move(get), std::move(set), end.ToVec4(), duration);
}

TweenRef Move(Transform& t, Vec3 end, float duration) {
  return Transformed(t, TransformProperty::Position, -1, end, duration);
}
TweenRef MoveX(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::Position, 0, OnAxis(0, end), duration);
}
TweenRef MoveY(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::Position, 1, OnAxis(1, end), duration);
}
TweenRef MoveZ(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::Position, 2, OnAxis(2, end), duration);
}

TweenRef LocalMove(Transform& t, Vec3 end, float duration) {
  return Transformed(t, TransformProperty::LocalPosition, -1, end, duration);
}
TweenRef LocalMoveX(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::LocalPosition, 0, OnAxis(0, end), duration);
}
TweenRef LocalMoveY(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::LocalPosition, 1, OnAxis(1, end), duration);
}
TweenRef LocalMoveZ(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::LocalPosition, 2, OnAxis(2, end), duration);
}

TweenRef Scale(Transform& t, Vec3 end, float duration) {
  return Transformed(t, TransformProperty::LocalScale, -1, end, duration);
}
// Uniform scale fills all three components, so 2 becomes (2, 2, 2) and the axis stays -1, unlike
// the single-axis versions below.
TweenRef Scale(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::LocalScale, -1, Vec3(end), duration);
}
TweenRef ScaleX(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::LocalScale, 0, OnAxis(0, end), duration);
}
TweenRef ScaleY(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::LocalScale, 1, OnAxis(1, end), duration);
}
TweenRef ScaleZ(Transform& t, float end, float duration) {
  return Transformed(t, TransformProperty::LocalScale, 2, OnAxis(2, end), duration);
}

// Differs from LocalRotate in the last constructor argument alone: false here, true there. Path
// and LocalPath are paired the same way.
TweenRef Rotate(Transform& t, Vec3 endDegrees, float duration, RotateMode mode) {
  return Run<Tween>(std::make_shared<RotateTween>(t, endDegrees, duration, mode, false));
}
TweenRef LocalRotate(Transform& t, Vec3 endDegrees, float duration, RotateMode mode) {
  return Run<Tween>(std::make_shared<RotateTween>(t, endDegrees, duration, mode, true));
}

// points is this function's own copy and is moved onwards, so the caller may change or drop its
// list afterwards.
TweenRef Path(Transform& t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
  return Run<Tween>(std::make_shared<PathTween>(t, std::move(points), duration, type, resolution, false));
}
TweenRef LocalPath(Transform& t, std::vector<Vec3> points, float duration, PathType type, int resolution) {
  return Run<Tween>(std::make_shared<PathTween>(t, std::move(points), duration, type, resolution, true));
}

// Run deduces Sequence here instead of being told Tween, so the caller gets a SequenceRef and
// keeps access to the sequence's own methods.
SequenceRef NewSequence() { return Run(std::make_shared<Sequence>()); }

// Returns 0 for a null target. Tweens nested in a sequence are passed over; they go with their
// sequence.
int Kill(const Object* target, bool complete) { return TweenSystem::Get().KillAll(target, complete); }

}  // namespace engine::Tweens
