#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

struct UIVertex {
  Vec3 position{0, 0, 0};  // the graphic's local space, canvas units
  Color color;
  Vec2 uv{0, 0};  // (0,0) = the texture's lower-left corner
};

// Collects a graphic's triangles; the renderer draws them with the graphic's world matrix.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  int AddVert(const Vec3& position, const Color& color, const Vec2& uv) {
    vertices_.push_back({position, color, uv});
    return static_cast<int>(vertices_.size()) - 1;
  }
  int AddVert(const Vec2& position, const Color& color, const Vec2& uv) {
    return AddVert(Vec3(position, 0), color, uv);
  }
  void AddTriangle(int a, int b, int c);
  // Two triangles over rect with uv mapped from uvRect (x, y = lower-left, then width, height).
  void AddQuad(const Rect& rect, const Rect& uvRect, const Color& color);

  int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  // Sum of the triangles' areas in local units; lets tests and fill checks see coverage.
  float Area() const;

 private:
  std::vector<UIVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace engine
