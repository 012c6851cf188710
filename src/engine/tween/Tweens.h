#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/RotateTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenSystem.h"

// Making tweens. Each one starts running at once (in this frame's tween phase), on game time, with the
// OutQuad ease; chain settings on the handle: Tweens::Move(t, p, 1)->SetEase(Ease::Linear)->SetLoops(2).
namespace engine::Tweens {

// Hands a tween of any kind to the system; shortcuts of other engine parts end with this.
template <class T>
std::shared_ptr<T> Run(std::shared_ptr<T> tween) {
  TweenSystem::Get().Add(tween);
  return tween;
}

// Any value through a getter and a setter, bound to owner's life (owner may be null: unbound).
TweenRef To(const Object* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
            float duration);
TweenRef To(const Object* owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
            float duration);
TweenRef To(const Object* owner, std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
            float duration);
TweenRef To(const Object* owner, std::function<Vec4()> getter, std::function<void(Vec4)> setter, Vec4 end,
            float duration);
TweenRef To(const Object* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
            float duration);

// World position.
TweenRef Move(Transform& t, Vec3 end, float duration);
TweenRef MoveX(Transform& t, float end, float duration);
TweenRef MoveY(Transform& t, float end, float duration);
TweenRef MoveZ(Transform& t, float end, float duration);
// Local position.
TweenRef LocalMove(Transform& t, Vec3 end, float duration);
TweenRef LocalMoveX(Transform& t, float end, float duration);
TweenRef LocalMoveY(Transform& t, float end, float duration);
TweenRef LocalMoveZ(Transform& t, float end, float duration);
// Local scale.
TweenRef Scale(Transform& t, Vec3 end, float duration);
TweenRef Scale(Transform& t, float end, float duration);
TweenRef ScaleX(Transform& t, float end, float duration);
TweenRef ScaleY(Transform& t, float end, float duration);
TweenRef ScaleZ(Transform& t, float end, float duration);
// Rotation in Euler degrees.
TweenRef Rotate(Transform& t, Vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenRef LocalRotate(Transform& t, Vec3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
// Along a path from the current position through points.
TweenRef Path(Transform& t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
              int resolution = 10);
TweenRef LocalPath(Transform& t, std::vector<Vec3> points, float duration, PathType type = PathType::Linear,
                   int resolution = 10);

SequenceRef NewSequence();

// Every tween of target (a transform shortcut's target is its game object).
int Kill(const Object* target, bool complete = false);

}  // namespace engine::Tweens
