#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

// Tween shortcuts for UI values. Like the transform shortcuts, they start at once on game time with the
// default ease. Anchored-position and size tweens are bound to (and killed with) the game object; the others
// to their component.
namespace engine::UITweens {

TweenRef AnchorPos(RectTransform& rt, Vec2 end, float duration);
TweenRef AnchorPosX(RectTransform& rt, float end, float duration);
TweenRef AnchorPosY(RectTransform& rt, float end, float duration);
TweenRef SizeDelta(RectTransform& rt, Vec2 end, float duration);
TweenRef FillAmount(Image& image, float end, float duration);
TweenRef Fade(CanvasGroup& group, float endAlpha, float duration);
TweenRef ColorTo(Graphic& graphic, Color end, float duration);
TweenRef Fade(Graphic& graphic, float endAlpha, float duration);

}  // namespace engine::UITweens
