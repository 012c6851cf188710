/*
 * Lets the base image build its geometry, measures it, then replaces it with the sprite's own mesh
 * scaled to the same size.
 */
#include "game/shell/motion/SpriteMeshImage.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace game {

void SpriteMeshImage::PopulateMesh(engine::VertexHelper& vh) {
  Image::PopulateMesh(vh);
  // Returning here keeps the base image's geometry; the rect checks also keep zero out of the
  // divisions below.
  if (!sprite || sprite->vertices.empty() || sprite->rect.z <= 0 || sprite->rect.w <= 0) return;
  // The size of the quad the image would draw decides the scale.
  engine::Vec2 lo{0, 0};
  engine::Vec2 hi{0, 0};
  bool first = true;
  for (const engine::UIVertex& v : vh.vertices()) {
    const engine::Vec2 p{v.position.x, v.position.y};
    lo = first ? p : glm::min(lo, p);
    hi = first ? p : glm::max(hi, p);
    first = false;
  }
  // A quad 200 wide over a sprite rect 100 wide gives an x scale of 2, so a vertex at x = 30 lands
  // at 60.
  const engine::Vec2 scale{(hi.x - lo.x) / sprite->rect.z, (hi.y - lo.y) / sprite->rect.w};
  vh.Clear();
  for (size_t i = 0; i < sprite->vertices.size(); ++i) {
    const engine::Vec2 p = sprite->vertices[i] * scale;
    const engine::Vec2 uv = i < sprite->uv.size() ? sprite->uv[i] : engine::Vec2(0, 0);
    vh.AddVert(p, color, uv);
  }
  const int count = static_cast<int>(sprite->vertices.size());
  // An incomplete last triple is ignored, and so is a triangle that names a vertex past the end.
  for (size_t i = 0; i + 2 < sprite->triangles.size(); i += 3) {
    const int a = sprite->triangles[i], b = sprite->triangles[i + 1], c = sprite->triangles[i + 2];
    if (a < count && b < count && c < count) vh.AddTriangle(a, b, c);
  }
}

}  // namespace game
