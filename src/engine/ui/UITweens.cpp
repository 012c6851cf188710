/*
 * Builds tweens over UI values by handing Tweens::To an owner, a getter, a setter, an end value
 * and a duration. The rect-transform tweens capture a Ref and test it in both lambdas, while the
 * others capture a plain pointer to the component they are bound to. The position variants share
 * one helper that rereads the live position on each write and replaces just the chosen axis, so an
 * x tween and a y tween can run on one object together.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::UITweens {

namespace {
// One axis of the anchored position (axis -1: both).
TweenRef Anchored(RectTransform& rt, int axis, Vec2 end, float duration) {
  // The tween is bound to the game object, not to the transform, so the Ref tells the lambdas
  // whether the transform still exists.
  Ref<RectTransform> r(&rt);
  return Tweens::To(
      &rt.gameObject(), [r] { return r ? r->anchoredPosition() : Vec2(0); },
      [r, axis](Vec2 v) {
        if (!r) return;
        Vec2 p = r->anchoredPosition();
        // Axis 0 writes x, axis 1 writes y, and -1 passes both tests and writes both.
        if (axis != 1) p.x = v.x;
        if (axis != 0) p.y = v.y;
        r->SetAnchoredPosition(p);
      },
      end, duration);
}
}  // namespace

TweenRef AnchorPos(RectTransform& rt, Vec2 end, float duration) { return Anchored(rt, -1, end, duration); }
TweenRef AnchorPosX(RectTransform& rt, float end, float duration) {
  // The y value only completes the vector; the setter ignores it for axis 0.
  return Anchored(rt, 0, {end, rt.anchoredPosition().y}, duration);
}
TweenRef AnchorPosY(RectTransform& rt, float end, float duration) {
  return Anchored(rt, 1, {rt.anchoredPosition().x, end}, duration);
}

TweenRef SizeDelta(RectTransform& rt, Vec2 end, float duration) {
  Ref<RectTransform> r(&rt);
  return Tweens::To(
      &rt.gameObject(), [r] { return r ? r->sizeDelta() : Vec2(0); },
      [r](Vec2 v) {
        if (r) r->SetSizeDelta(v);
      },
      end, duration);
}

TweenRef FillAmount(Image& image, float end, float duration) {
  Image* img = &image;  // the tween dies with its component, so this never dangles
  return Tweens::To(
      img, [img] { return img->fillAmount; }, [img](float v) { img->fillAmount = v; }, end, duration);
}

TweenRef Fade(CanvasGroup& group, float endAlpha, float duration) {
  CanvasGroup* g = &group;
  return Tweens::To(
      g, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, endAlpha, duration);
}

TweenRef ColorTo(Graphic& graphic, Color end, float duration) {
  Graphic* g = &graphic;
  return Tweens::To(
      g, [g] { return g->color; }, [g](Color c) { g->color = c; }, end, duration);
}

// Writes alpha alone, so red, green and blue may be changed by other code while it runs; ColorTo
// replaces the whole colour.
TweenRef Fade(Graphic& graphic, float endAlpha, float duration) {
  Graphic* g = &graphic;
  return Tweens::To(
      g, [g] { return g->color.a; },
      [g](float a) { g->color.a = a; }, endAlpha, duration);
}

}  // namespace engine::UITweens
