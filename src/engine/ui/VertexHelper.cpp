/*
 * Appends indexed triangles to a growing mesh and measures their area. Each triangle is checked
 * against the vertices present at that moment, so vertices must be added before the triangles that
 * use them.
 */
#include "engine/ui/VertexHelper.h"

#include <cmath>

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
  const int n = currentVertCount();
  // An index past the vertices would read garbage in the renderer; drop the triangle instead.
  if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return;
  indices_.push_back(static_cast<uint32_t>(a));
  indices_.push_back(static_cast<uint32_t>(b));
  indices_.push_back(static_cast<uint32_t>(c));
}

void VertexHelper::AddQuad(const Rect& r, const Rect& uv, const Color& color) {
  // i is the lower-left corner; the other three follow clockwise, and the two triangles share the
  // diagonal from i to i + 2.
  const int i = AddVert(Vec2(r.x, r.y), color, Vec2(uv.x, uv.y));
  AddVert(Vec2(r.x, r.y + r.height), color, Vec2(uv.x, uv.y + uv.height));
  AddVert(Vec2(r.x + r.width, r.y + r.height), color, Vec2(uv.x + uv.width, uv.y + uv.height));
  AddVert(Vec2(r.x + r.width, r.y), color, Vec2(uv.x + uv.width, uv.y));
  AddTriangle(i, i + 1, i + 2);
  AddTriangle(i + 2, i + 3, i);
}

float VertexHelper::Area() const {
  float sum = 0;
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const Vec3& a = vertices_[indices_[i]].position;
    const Vec3& b = vertices_[indices_[i + 1]].position;
    const Vec3& c = vertices_[indices_[i + 2]].position;
    // Half the cross product of two edges, made positive so that winding does not matter. A 4 by 3
    // quad gives 6 + 6 = 12; overlapping triangles are each counted.
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

}  // namespace engine
