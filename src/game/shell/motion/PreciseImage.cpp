/*
 * Looks the collider up on the first hit test and keeps the result, even a null one; without a
 * collider no point hits.
 */
#include "game/shell/motion/PreciseImage.h"

#include "engine/core/GameObject.h"
#include "game/shell/motion/PolygonCollider2D.h"

namespace game {

bool PreciseImage::HitTest(engine::Vec2 localPoint) const {
  if (!fetched) {
    outline = gameObject().GetComponent<PolygonCollider2D>();
    fetched = true;
  }
  const PolygonCollider2D* poly = outline.Get();
  return poly && poly->OverlapLocalPoint(localPoint);
}

}  // namespace game
