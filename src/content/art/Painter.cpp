#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Color Painter::Lerp(Color a, Color b, float t) { return Color::FromVec4(glm::mix(a.ToVec4(), b.ToVec4(), t)); }

Color Painter::Shade(Color c, float k) {
  if (k <= 1) return {c.r * k, c.g * k, c.b * k, c.a};
  // Above 1 the excess is the share of the way to white: k 1.25 takes a channel of 0.4 to 0.55,
  // and k 2 gives white.
  const float f = k - 1;
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}

void Painter::Blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= t_.width() || y >= t_.height()) return;
  const float sa = c.a * std::clamp(coverage, 0.0f, 1.0f);
  if (sa <= 0) return;
  uint8_t* d = &t_.pixels()[(static_cast<size_t>(y) * t_.width() + x) * 4];
  if (sa >= 1) {  // opaque cover: the common case inside every shape
    d[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
    d[3] = 255;
    return;
  }
  // Source-over with straight alpha: the old colour is weighed by its own alpha, so a transparent
  // ground lends no tint to a soft edge. Half-covering white gives 128 over opaque black, but
  // stays full white at alpha 128 over an empty pixel.
  const float da = d[3] / 255.0f;
  const float oa = sa + da * (1 - sa);
  const float src[3] = {c.r, c.g, c.b};
  for (int k = 0; k < 3; ++k) {
    const float v = (src[k] * sa + d[k] / 255.0f * da * (1 - sa)) / oa;
    d[k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
  d[3] = static_cast<uint8_t>(oa * 255.0f + 0.5f);
}

namespace {

// The pixel box [x0, x1) × [y0, y1) that holds every pixel a shape within lo..hi can touch (its soft
// edge reaches half a pixel out), clipped to the texture.
struct PixelBox {
  int x0, y0, x1, y1;
};

PixelBox BoxAround(Vec2 lo, Vec2 hi, int w, int h) {
  // From 10.3 to 20.2 this gives 9 to 22, the end excluded. Far off the texture the end falls at
  // or before the start, and the loops over the box don't run.
  return {std::max(0, static_cast<int>(std::floor(lo.x)) - 1), std::max(0, static_cast<int>(std::floor(lo.y)) - 1),
          std::min(w, static_cast<int>(std::ceil(hi.x)) + 1), std::min(h, static_cast<int>(std::ceil(hi.y)) + 1)};
}

}  // namespace

template <class Distance, class Shading>
void Painter::FillExact(int x0, int y0, int x1, int y1, const Distance& distance, const Shading& shade) {
  // For a true edge distance (it changes no faster than the point moves) one sample at a tile's centre
  // tells whether the whole tile is clear outside or deep inside; only tiles on the rim go pixel by
  // pixel. The margin keeps rounding from changing any pixel's cover.
  constexpr int kTile = 8;
  // The outermost pixel centres of an 8 by 8 tile lie 3.5 pixels from its middle on both axes,
  // 4.95 away; half a pixel of soft edge and the 0.05 margin make 5.5. It is built from kTile, so
  // the two stay in step.
  const float reach = std::sqrt(2.0f) * (kTile - 1) / 2 + 0.5f + 0.05f;
  for (int ty = y0; ty < y1; ty += kTile) {
    const int ey = std::min(y1, ty + kTile);
    for (int tx = x0; tx < x1; tx += kTile) {
      const int ex = std::min(x1, tx + kTile);
      const Vec2 mid((tx + ex) * 0.5f, (ty + ey) * 0.5f);
      const float d = distance(mid);
      if (d > reach) continue;
      // Inside tiles save the distance calls but still ask shade for each pixel, so varying
      // colours work.
      const bool inside = d < -reach;
      for (int y = ty; y < ey; ++y) {
        for (int x = tx; x < ex; ++x) {
          const Vec2 p(x + 0.5f, y + 0.5f);
          const float cov = inside ? 1.0f : std::clamp(0.5f - distance(p), 0.0f, 1.0f);
          if (cov > 0) Blend(x, y, shade(p), cov);
        }
      }
    }
  }
  t_.MarkChanged();
}

void Painter::FillShaded(const std::function<float(Vec2)>& distance, const std::function<Color(Vec2)>& shade) {
  // Any distance at all (patterns, folded ones): every pixel asks.
  for (int y = 0; y < t_.height(); ++y) {
    for (int x = 0; x < t_.width(); ++x) {
      const Vec2 p(x + 0.5f, y + 0.5f);
      const float cov = std::clamp(0.5f - distance(p), 0.0f, 1.0f);
      if (cov > 0) Blend(x, y, shade(p), cov);
    }
  }
  t_.MarkChanged();
}

void Painter::FillSdf(const std::function<float(Vec2)>& distance, Color color) {
  FillShaded(distance, [color](Vec2) { return color; });
}

void Painter::FillShadedCircle(Vec2 centre, float radius, const std::function<Color(Vec2)>& shade) {
  const PixelBox b = BoxAround(centre - Vec2(radius), centre + Vec2(radius), t_.width(), t_.height());
  FillExact(
      b.x0, b.y0, b.x1, b.y1, [=](Vec2 p) { return glm::length(p - centre) - radius; }, shade);
}

float Painter::SdRoundedRect(Vec2 p, Vec2 centre, Vec2 half, float r) {
  r = std::min({r, half.x, half.y});
  // q is measured from the corner arc's centre, folded into one quadrant. With half (50, 20) and r
  // 10, a point 55 right of the centre has q (15, -10) and ends 5 outside; the centre itself has q
  // (-40, -10) and ends at -20.
  const Vec2 q = glm::abs(p - centre) - half + Vec2(r);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float Painter::SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  if (v.size() < 3) return 1e9f;
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // Flips the sign for each edge that a level ray from p crosses, so an odd count means inside,
    // whichever way the points wind. The half-open test on y keeps a corner shared by two edges
    // from being counted wrongly.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

void Painter::FillRect(float x, float y, float w, float h, Color c) {
  const PixelBox b = BoxAround({x, y}, {x + w, y + h}, t_.width(), t_.height());
  FillExact(
      b.x0, b.y0, b.x1, b.y1,
      [=](Vec2 p) {
        return SdRoundedRect(p, {x + w / 2, y + h / 2}, {w / 2, h / 2}, 0);
      },
      [c](Vec2) { return c; });
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float r, Color c) {
  // Panels and buttons are mostly interior: walk only the shape's box, and skip the edge distance where
  // a pixel lies clear of the rim and the corners.
  const Vec2 centre(x + w / 2, y + h / 2), half(w / 2, h / 2);
  const float rr = std::min({r, half.x, half.y});
  const int x0 = std::max(0, static_cast<int>(std::floor(x)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(y)) - 1);
  const int x1 = std::min(t_.width(), static_cast<int>(std::ceil(x + w)) + 1);
  const int y1 = std::min(t_.height(), static_cast<int>(std::ceil(y + h)) + 1);
  // Fully covered pixels of an opaque colour take the same four bytes Blend would write.
  const bool opaque = c.a >= 1;
  const uint8_t solid[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
  uint8_t* pixels = t_.pixels().data();
  // A translucent colour fully covering a pixel gives bytes that depend only on the bytes beneath: a run of
  // equal pixels (a fresh picture, a border's inside) is blended once and the result copied along it.
  uint8_t beneath[4] = {0, 0, 0, 0}, blended[4] = {0, 0, 0, 0};
  bool haveBlend = false;
  for (int py = y0; py < y1; ++py) {
    const float cy = py + 0.5f;
    const bool rowInside = cy > y + 1 && cy < y + h - 1;
    const bool rowClearOfCorners = cy > y + rr + 1 && cy < y + h - rr - 1;
    uint8_t* row = pixels + static_cast<size_t>(py) * t_.width() * 4;
    for (int px = x0; px < x1; ++px) {
      const float cx = px + 0.5f;
      float cov;
      if (rowInside && ((rowClearOfCorners && cx > x + 1 && cx < x + w - 1) || (cx > x + rr + 1 && cx < x + w - rr - 1))) {
        cov = 1;
      } else {
        cov = std::clamp(0.5f - SdRoundedRect({cx, cy}, centre, half, rr), 0.0f, 1.0f);
      }
      uint8_t* d = row + static_cast<size_t>(px) * 4;
      if (cov >= 1 && opaque) {
        std::memcpy(d, solid, 4);
      } else if (cov >= 1) {
        if (haveBlend && std::memcmp(d, beneath, 4) == 0) {
          std::memcpy(d, blended, 4);
        } else {
          std::memcpy(beneath, d, 4);
          Blend(px, py, c, 1);
          std::memcpy(blended, d, 4);
          haveBlend = true;
        }
      } else if (cov > 0) {
        Blend(px, py, c, cov);
      }
    }
  }
  t_.MarkChanged();
}

void Painter::FillCircle(Vec2 centre, float radius, Color c) {
  const PixelBox b = BoxAround(centre - Vec2(radius), centre + Vec2(radius), t_.width(), t_.height());
  FillExact(
      b.x0, b.y0, b.x1, b.y1, [=](Vec2 p) { return glm::length(p - centre) - radius; }, [c](Vec2) { return c; });
}

void Painter::FillRing(Vec2 centre, float radius, float thickness, Color c) {
  // Thickness lies half on each side of radius: radius 56 and thickness 4 cover 54 to 58. The
  // absolute values keep the box from turning inside out.
  const float outer = std::abs(radius) + std::abs(thickness) / 2;
  const PixelBox b = BoxAround(centre - Vec2(outer), centre + Vec2(outer), t_.width(), t_.height());
  FillExact(
      b.x0, b.y0, b.x1, b.y1, [=](Vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness / 2; },
      [c](Vec2) { return c; });
}

void Painter::FillPolygon(const std::vector<Vec2>& points, Color c) {
  if (points.size() < 3) return;  // no inside: nothing to cover
  Vec2 lo = points[0], hi = points[0];
  for (const Vec2& q : points) {
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  const PixelBox b = BoxAround(lo, hi, t_.width(), t_.height());
  FillExact(
      b.x0, b.y0, b.x1, b.y1, [&points](Vec2 p) { return SdPolygon(p, points); }, [c](Vec2) { return c; });
}

void Painter::FillStar(Vec2 centre, float outer, float inner, int points, Color c) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up, since y grows downwards; five points make ten corners 36 degrees apart,
    // outer and inner in turn. With points below 2, FillPolygon gets too few corners and draws
    // nothing.
    const float a = -1.5707963f + 3.14159265f * i / points;
    const float r = i % 2 ? inner : outer;
    v.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
  }
  FillPolygon(v, c);
}

void Painter::FillCapsule(Vec2 a, Vec2 b, float radius, Color c) {
  const float r = std::abs(radius);
  const PixelBox box = BoxAround(glm::min(a, b) - Vec2(r), glm::max(a, b) + Vec2(r), t_.width(), t_.height());
  FillExact(
      box.x0, box.y0, box.x1, box.y1,
      [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        // The clamp holds the nearest point between a and b, which rounds the ends; the small
        // floor avoids dividing by zero when a equals b, leaving a disc.
        const float h = std::clamp(glm::dot(pa, ba) / std::max(1e-6f, glm::dot(ba, ba)), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - radius;
      },
      [c](Vec2) { return c; });
}

void Painter::VerticalGradient(Color top, Color bottom) {
  const int h = t_.height();
  for (int y = 0; y < h; ++y) {
    // Dividing by h - 1 makes the last row exactly bottom; a single row takes top.
    const Color c = Lerp(top, bottom, h > 1 ? static_cast<float>(y) / (h - 1) : 0);
    if (c.a >= 1) {  // the bytes Blend writes for an opaque cover, once for the row
      const uint8_t solid[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255};
      uint8_t* row = t_.pixels().data() + static_cast<size_t>(y) * t_.width() * 4;
      for (int x = 0; x < t_.width(); ++x) std::memcpy(row + static_cast<size_t>(x) * 4, solid, 4);
      continue;
    }
    for (int x = 0; x < t_.width(); ++x) Blend(x, y, c, 1);
  }
  t_.MarkChanged();
}

void Painter::DrawImage(const engine::Texture& src, float x, float y, float w, float h, Color tint) {
  if (src.width() <= 0 || w <= 0 || h <= 0) return;
  const int x0 = std::max(0, static_cast<int>(std::floor(x))), y0 = std::max(0, static_cast<int>(std::floor(y)));
  const int x1 = std::min(t_.width(), static_cast<int>(std::ceil(x + w)));
  const int y1 = std::min(t_.height(), static_cast<int>(std::ceil(y + h)));
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      // Maps the pixel's centre back to the source, where whole numbers stand for texel centres. A
      // source 4 wide drawn 8 wide at 0 gives u -0.25 for the first pixel: iu -1, fu 0.75, and the
      // clamp in at repeats the edge texel.
      const float u = (px + 0.5f - x) / w * src.width() - 0.5f, v = (py + 0.5f - y) / h * src.height() - 0.5f;
      const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      const float fu = u - iu, fv = v - iv;
      auto at = [&src](int a, int b) {
        return src.GetPixel(std::clamp(a, 0, src.width() - 1), std::clamp(b, 0, src.height() - 1)).ToVec4();
      };
      // Premultiplied filtering keeps transparent neighbours from darkening edges.
      auto pm = [](engine::Vec4 c) { return engine::Vec4(c.x * c.w, c.y * c.w, c.z * c.w, c.w); };
      const engine::Vec4 c = glm::mix(glm::mix(pm(at(iu, iv)), pm(at(iu + 1, iv)), fu),
                                      glm::mix(pm(at(iu, iv + 1)), pm(at(iu + 1, iv + 1)), fu), fv);
      if (c.w <= 0) continue;
      // Divides the alpha back out, since Blend expects straight colour; the sampled alpha goes in
      // as cover and is multiplied by the tint's.
      Blend(px, py, Color(c.x / c.w * tint.r, c.y / c.w * tint.g, c.z / c.w * tint.b, tint.a), c.w);
    }
  }
  t_.MarkChanged();
}

void Painter::DrawTextFit(std::string_view text, Vec2 centre, float maxWidth, float maxHeight,
                          const engine::TextStyle& style) {
  engine::TextStyle s = style;
  const Vec2 probe = engine::TextRasterizer::Measure(text, s);
  if (probe.x <= 0 || probe.y <= 0) return;
  // Capped at 1, so text is never enlarged. A text measured 300 by 100 for a 150 by 80 box gives
  // 0.5, and a font of 64 becomes 32.
  const float k = std::min({1.0f, maxWidth / probe.x, maxHeight / probe.y});
  if (k < 1) {
    s.fontSize = std::max(4, static_cast<int>(style.fontSize * k));
    s.outline = std::max(style.outline > 0 ? 1 : 0, static_cast<int>(std::lround(style.outline * k)));
  }
  auto tex = engine::TextRasterizer::Rasterize(text, s);
  if (!tex) return;
  float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
  // The least font size, rounding and the outline's floor can still leave the picture too big;
  // this second factor shrinks it to fit.
  const float k2 = std::min({1.0f, maxWidth / w, maxHeight / h});
  w *= k2;
  h *= k2;
  DrawImage(*tex, centre.x - w / 2, centre.y - h / 2, w, h);
}

void Painter::DrawTextInkCentred(std::string_view text, Vec2 centre, float maxWidth, float maxHeight,
                                 const engine::TextStyle& style) {
  auto tex = engine::TextRasterizer::Rasterize(text, style);
  if (!tex) return;
  const int w = tex->width(), h = tex->height();
  const std::vector<uint8_t>& px = tex->pixels();
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (px[(static_cast<size_t>(y) * w + x) * 4 + 3] < 24) continue;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
  }
  if (x1 < x0) return;
  const float inkW = static_cast<float>(x1 - x0 + 1), inkH = static_cast<float>(y1 - y0 + 1);
  const float k = std::min(maxWidth / inkW, maxHeight / inkH);
  const float inkMidX = (static_cast<float>(x0) + inkW / 2) * k, inkMidY = (static_cast<float>(y0) + inkH / 2) * k;
  DrawImage(*tex, centre.x - inkMidX, centre.y - inkMidY, static_cast<float>(w) * k, static_cast<float>(h) * k);
}

}  // namespace content
