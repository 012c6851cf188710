/*
 * Gives a mask's bounds in canvas space and tests points against it. CanvasRect encloses the four
 * transformed corners, so it can exceed a rotated rect, while Contains tests in local space and
 * follows the rotation.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::CanvasRect() const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return {};
  Vec3 c[4];
  rt->GetWorldCorners(c);
  Vec2 lo(c[0]), hi(c[0]);
  for (const Vec3& p : c) {
    lo = glm::min(lo, Vec2(p));
    hi = glm::max(hi, Vec2(p));
  }
  return Rect::MinMax(lo, hi);
}

bool RectMask2D::Contains(const Vec3& worldPoint) const {
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  // With no rect to test against, every point passes.
  if (!rt) return true;
  const Vec3 local = transform().InverseTransformPoint(worldPoint);
  return rt->rect().Contains({local.x, local.y});
}

}  // namespace engine
