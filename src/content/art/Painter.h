#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextStyle.h"

namespace engine {
class Texture;
}

namespace content {

// Draws anti-aliased shapes, gradients, texts and images onto a texture. Coordinates are pixels with
// the origin at the top-left (the texture's row order); every shape is an edge distance, so edges are
// one pixel soft at any size.
class Painter {
 public:
  explicit Painter(engine::Texture& target) : t_(target) {}

  // Paints colour over every pixel where the signed distance (negative inside) says so.
  void FillSdf(const std::function<float(engine::Vec2)>& distance, engine::Color color);
  void FillShaded(const std::function<float(engine::Vec2)>& distance,
                  const std::function<engine::Color(engine::Vec2)>& shade);
  // A disc whose colour varies: the same as FillShaded with the disc's distance, walking only the disc.
  void FillShadedCircle(engine::Vec2 centre, float radius, const std::function<engine::Color(engine::Vec2)>& shade);
  void FillRect(float x, float y, float w, float h, engine::Color c);
  void FillRoundedRect(float x, float y, float w, float h, float radius, engine::Color c);
  void FillCircle(engine::Vec2 centre, float radius, engine::Color c);
  void FillRing(engine::Vec2 centre, float radius, float thickness, engine::Color c);
  void FillPolygon(const std::vector<engine::Vec2>& points, engine::Color c);
  void FillStar(engine::Vec2 centre, float outer, float inner, int points, engine::Color c);
  void FillCapsule(engine::Vec2 a, engine::Vec2 b, float radius, engine::Color c);
  // Vertical gradient over the whole texture, top colour to bottom colour.
  void VerticalGradient(engine::Color top, engine::Color bottom);
  // A text centred on centre, shrunk to fit maxWidth × maxHeight.
  void DrawTextFit(std::string_view text, engine::Vec2 centre, float maxWidth, float maxHeight,
                   const engine::TextStyle& style);
  // The same, but placed by the drawn glyphs rather than by the line box: the ink's own middle lands on
  // centre and the ink fits maxWidth × maxHeight (digits have no descenders, so a line box sits them high).
  void DrawTextInkCentred(std::string_view text, engine::Vec2 centre, float maxWidth, float maxHeight,
                          const engine::TextStyle& style);
  // Source image over dst rect, bilinear.
  void DrawImage(const engine::Texture& src, float x, float y, float w, float h, engine::Color tint = engine::Color::White());

  static float SdRoundedRect(engine::Vec2 p, engine::Vec2 centre, engine::Vec2 halfSize, float radius);
  static float SdPolygon(engine::Vec2 p, const std::vector<engine::Vec2>& points);
  static engine::Color Lerp(engine::Color a, engine::Color b, float t);
  static engine::Color Shade(engine::Color c, float k);  // k < 1 darker, > 1 lighter

 private:
  // Fills over the pixel box [x0, x1) × [y0, y1) for a distance that is a true edge distance.
  template <class Distance, class Shading>
  void FillExact(int x0, int y0, int x1, int y1, const Distance& distance, const Shading& shade);
  void Blend(int x, int y, engine::Color c, float coverage);
  engine::Texture& t_;
};

}  // namespace content
