/*
 * Builds a pie-shaped mesh from one centre vertex and a row of rim vertices. PopulateMesh notes
 * the two settings it used, and MeshStateChanged compares them with the current ones to report
 * that a rebuild is due.
 */
#include "game/shell/motion/CircleImage.h"

#include <cmath>
#include <numbers>

#include "engine/ui/RectTransform.h"

namespace game {

bool CircleImage::MeshStateChanged() {
  // Called before the comparison so that the base check runs every time, even when a setting here
  // differs.
  const bool changed = Image::MeshStateChanged();
  return changed || builtSegements != segements || builtPercent != showPercent;
}

void CircleImage::PopulateMesh(engine::VertexHelper& vh) {
  builtSegements = segements;
  builtPercent = showPercent;
  vh.Clear();
  const engine::Rect r = rect();
  const float w = r.width;
  const float h = r.height;
  const engine::Vec2 pivot = rectTransform() ? rectTransform()->pivot() : engine::Vec2(0.5f, 0.5f);
  // Vertices are relative to the pivot: a width of 100 with pivot x 0 puts the centre at 50.
  const engine::Vec2 centre{w * (0.5f - pivot.x), h * (0.5f - pivot.y)};

  engine::Vec2 uvCentre{0, 0};
  engine::Vec2 uvSize{0, 0};
  if (sprite) {
    const engine::Rect uv = OuterUV(sprite);
    uvCentre = uv.center();
    uvSize = uv.size();
  }
  const float radius = w / 2;
  // The fraction is cut off; the defaults give 50 slices and 51 rim vertices.
  const int n = segements > 0 ? static_cast<int>(showPercent * static_cast<float>(segements)) : 0;
  vh.AddVert(centre, color, uvCentre);
  for (int k = 0; k <= n; ++k) {
    const float a = static_cast<float>(k) * 2 * std::numbers::pi_v<float> / static_cast<float>(segements);
    const engine::Vec2 offset{radius * std::cos(a), radius * std::sin(a)};
    const engine::Vec2 uv =
        sprite && w > 0 && h > 0 ? uvCentre + engine::Vec2(offset.x * uvSize.x / w, offset.y * uvSize.y / h) : uvCentre;
    vh.AddVert(centre + offset, color, uv);
  }
  // Rim point k has index k + 1, because index 0 is the centre.
  for (int k = 0; k < n; ++k) vh.AddTriangle(k + 1, 0, k + 2);
}

}  // namespace game
