/*
 * Counts the outline edges crossed by a ray from the point towards +x; an odd count means inside,
 * and an empty outline contains nothing.
 */
#include "game/shell/motion/PolygonCollider2D.h"

namespace game {

bool PolygonCollider2D::OverlapLocalPoint(engine::Vec2 p) const {
  bool inside = false;
  const size_t n = points.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const engine::Vec2 a = points[i] + offset;
    const engine::Vec2 b = points[j] + offset;
    // The first test also rules out level edges, so the division never meets a zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace game
