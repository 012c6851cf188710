#include "content/art/PanelArt.h"

#include <cmath>
#include <string>

#include "content/art/Contrast.h"
#include "content/art/Painter.h"
#include "content/art/LazySprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;
using engine::Vec2;

std::shared_ptr<engine::Sprite> PanelArt::RoundedPanel(int w, int h, float radius, Color fill, Color border,
                                                       float borderWidth) {
  return LazySprite(w, h, Color(1, 1, 1, 0), [=](engine::Texture& t) {
    Painter p(t);
    if (borderWidth > 0) {
      p.FillRoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), radius, border);
      p.FillRoundedRect(borderWidth, borderWidth, w - 2 * borderWidth, h - 2 * borderWidth,
                        std::max(0.0f, radius - borderWidth), fill);
    } else {
      p.FillRoundedRect(0, 0, static_cast<float>(w), static_cast<float>(h), radius, fill);
    }
  });
}

std::shared_ptr<engine::Sprite> PanelArt::Button(int w, int h, std::string_view caption, Color fill, Color textColor) {
  // Light fills (orange, green, grey) are darkened until the caption keeps 3:1 without its outline; the
  // lit band round the caption's row is about a twentieth brighter than the fill itself.
  fill = Contrast::Darken(fill, Painter::Shade(textColor, 1.0f), 3.3f);
  return LazySprite(w, h, Color(1, 1, 1, 0), [w, h, text = std::string(caption), fill, textColor](engine::Texture& t) {
    Painter p(t);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h), r = fh * 0.45f;
    p.FillRoundedRect(0, fh * 0.06f, fw, fh * 0.94f, r, Painter::Shade(fill, 0.7f));  // drop edge
    p.FillShaded(
        [=](Vec2 q) {
          return Painter::SdRoundedRect(q, {fw / 2, fh * 0.45f}, {fw / 2, fh * 0.45f}, r);
        },
        [=](Vec2 q) { return Painter::Shade(fill, 1.18f - 0.3f * q.y / fh); });
    p.FillRoundedRect(fw * 0.08f, fh * 0.08f, fw * 0.84f, fh * 0.22f, fh * 0.11f, Color(1, 1, 1, 0.25f));
    if (!text.empty()) {
      engine::TextStyle s;
      s.fontSize = static_cast<int>(fh * 0.5f);
      s.color = textColor;
      s.outline = std::max(1, h / 30);
      s.outlineColor = Painter::Shade(fill, 0.5f);
      p.DrawTextFit(text, {fw / 2, fh * 0.45f}, fw * 0.86f, fh * 0.72f, s);
    }
  });
}

std::shared_ptr<engine::Sprite> PanelArt::Gradient(int w, int h, Color top, Color bottom) {
  return LazySprite(w, h, Color(1, 1, 1, 0), [top, bottom](engine::Texture& t) { Painter(t).VerticalGradient(top, bottom); });
}

std::shared_ptr<engine::Texture> PanelArt::PatternTexture(int w, int h, Pattern pattern, Color base, Color accent) {
  auto tex = std::make_shared<engine::Texture>(w, h, base);
  tex->repeat = true;
  tex->PaintLater([w, h, pattern, accent](engine::Texture& t) {
    Painter p(t);
    // 256 by 128 gives cells of 16 and a whole number of them both ways, so repeated copies join;
    // small textures still get 8 pixels a cell.
    const float cell = std::max(8.0f, std::min(w, h) / 8.0f);
    auto periodic = [cell](Vec2 q) { return Vec2(std::fmod(q.x, cell), std::fmod(q.y, cell)) - Vec2(cell / 2); };
    switch (pattern) {
      case Pattern::Dots: p.FillSdf([=](Vec2 q) { return glm::length(periodic(q)) - cell * 0.18f; }, accent); break;
      case Pattern::Stripes:
        p.FillSdf([=](Vec2 q) { return std::abs(std::fmod(q.x + q.y, cell) - cell / 2) - cell * 0.15f; }, accent);
        break;
      case Pattern::Stars:
        p.FillSdf(
            [=](Vec2 q) {
              const Vec2 d = periodic(q);
              const float a = std::atan2(d.y, d.x);
              const float r = cell * (0.2f + 0.1f * std::cos(5 * a));
              return glm::length(d) - r;
            },
            accent);
        break;
      case Pattern::Waves:
        p.FillSdf(
            [=](Vec2 q) {
              // fmod keeps its argument's sign, and the sine can pull q.y below zero near the top;
              // adding 1000 whole cells keeps it positive without moving the pattern.
              return std::abs(std::fmod(q.y + std::sin(q.x / cell * 6.2831853f) * cell * 0.2f + 1000 * cell, cell) -
                              cell / 2) -
                     cell * 0.12f;
            },
            accent);
        break;
      case Pattern::Hexes:
        p.FillSdf(
            [=](Vec2 q) {
              const Vec2 d = glm::abs(periodic(q));
              return std::max(d.x * 0.866f + d.y * 0.5f, d.y) - cell * 0.3f;
            },
            accent);
        break;
      case Pattern::Chevrons:
        p.FillSdf(
            [=](Vec2 q) {
              // The inner term is 0 in mid-cell and half a cell at its sides, so the bands form V
              // shapes pointing down.
              return std::abs(std::fmod(q.y + std::abs(std::fmod(q.x, cell) - cell / 2) + 1000 * cell, cell) -
                              cell / 2) -
                     cell * 0.14f;
            },
            accent);
        break;
      case Pattern::Checker:
        p.FillSdf(
            [=](Vec2 q) {
              const int a = static_cast<int>(q.x / cell) + static_cast<int>(q.y / cell);
              // No real distance: a full step to either side gives cover 1 or 0, so squares with
              // an odd index sum are filled and their borders stay hard.
              return a % 2 ? -1.0f : 1.0f;
            },
            accent);
        break;
    }
  });
  return tex;
}

std::shared_ptr<engine::Sprite> PanelArt::PatternSprite(int w, int h, Pattern pattern, Color base, Color accent) {
  return engine::Sprite::FromOwnedTexture(PatternTexture(w, h, pattern, base, accent));
}

Color PanelArt::ColorForName(std::string_view name, float saturation, float value) {
  // FNV-1a over the name's bytes, wrapping at 32 bits; changing it would recolour existing names.
  // The cast to uint8_t gives the same hash whether char is signed or not.
  uint32_t hash = 2166136261u;
  for (char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
  const float hue = (hash % 360) / 60.0f;
  // HSV to RGB, with hue in sixths of the circle. A hue of 1.5 with the default arguments gives c
  // 0.495, x half of it and m 0.405: about (0.65, 0.9, 0.41).
  const float c = value * saturation, x = c * (1 - std::abs(std::fmod(hue, 2.0f) - 1)), m = value - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

}  // namespace content
