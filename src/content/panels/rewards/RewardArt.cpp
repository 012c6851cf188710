#include "content/panels/rewards/RewardArt.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/art/IconArt.h"
#include "content/art/Painter.h"
#include "content/art/LazySprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace content {

using engine::Color;
using engine::Sprite;
using engine::Vec2;

namespace {

using engine::kPi;

// A wedge of a disc in pixel coordinates (y down), between two angles measured clockwise from the top.
std::vector<Vec2> Wedge(Vec2 c, float radius, float fromDeg, float toDeg) {
  std::vector<Vec2> pts{c};
  constexpr int kSteps = 24;
  // The loop includes both ends, giving 25 arc points after the centre. For a 60 degree sector
  // that is one point every 2.5 degrees, and neighbouring wedges meet on the same edge.
  for (int i = 0; i <= kSteps; ++i) {
    const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / kSteps) * kPi / 180.0f;
    pts.push_back({c.x + radius * std::sin(a), c.y - radius * std::cos(a)});
  }
  return pts;
}

}  // namespace

Color RewardArt::SectorColor(int sector) {
  // The six sectors of the wheel repeat three colours, so opposite sectors match: 0 and 3, 1 and
  // 4, 2 and 5.
  switch (sector % 3) {
    case 0: return Color::FromBytes(110, 170, 230);  // nothing
    case 1: return Color::FromBytes(170, 110, 230);  // a colour ball
    default: return Color::FromBytes(240, 80, 70);   // a red packet
  }
}

Sprite* RewardArt::Wheel() {
  return CachedSprite("UI/rewards/wheel", [] {
    constexpr int kSize = 560;
    return LazySprite(kSize, kSize, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      const Vec2 c(kSize / 2.0f, kSize / 2.0f);
      p.FillCircle(c, kSize / 2.0f, Color::FromBytes(255, 200, 60));
      p.FillCircle(c, kSize / 2.0f - 8, Color::FromBytes(200, 90, 30));
      const float r = kSize / 2.0f - 22;
      for (int k = 0; k < 6; ++k) {
        const float mid = 60.0f * static_cast<float>(k);
        p.FillPolygon(Wedge(c, r, mid - 30, mid + 30), SectorColor(k));
        // A lighter inner band gives each sector some depth.
        p.FillPolygon(Wedge(c, r * 0.55f, mid - 30, mid + 30), Painter::Shade(SectorColor(k), 1.12f));
      }
      for (int k = 0; k < 6; ++k) {
        const float a = (60.0f * static_cast<float>(k) + 30.0f) * kPi / 180.0f;
        p.FillCapsule(c, {c.x + r * std::sin(a), c.y - r * std::cos(a)}, 3, Color::FromBytes(255, 240, 200));
      }
      for (int k = 0; k < 18; ++k) {
        const float a = 20.0f * static_cast<float>(k) * kPi / 180.0f;
        p.FillCircle({c.x + (r + 8) * std::sin(a), c.y - (r + 8) * std::cos(a)}, 5, Color::FromBytes(255, 250, 210));
      }
    });
  });
}

Sprite* RewardArt::WheelPointer() {
  return CachedSprite("UI/rewards/wheelPointer", [] {
    return LazySprite(90, 110, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      p.FillPolygon({{2, 4}, {88, 4}, {45, 108}}, Color::FromBytes(255, 214, 64));
      p.FillPolygon({{14, 12}, {76, 12}, {45, 90}}, Color::FromBytes(232, 64, 52));
      p.FillCircle({45, 28}, 10, Color::FromBytes(255, 240, 200));
    });
  });
}

Sprite* RewardArt::DialDisc() {
  return CachedSprite("UI/rewards/dialDisc", [] {
    constexpr int kSize = 560;
    return LazySprite(kSize, kSize, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      const Vec2 c(kSize / 2.0f, kSize / 2.0f);
      p.FillCircle(c, kSize / 2.0f, Color::FromBytes(255, 200, 60));
      p.FillCircle(c, kSize / 2.0f - 12, Color::FromBytes(255, 248, 232));
      const float r = kSize / 2.0f - 12;
      for (int i = 0; i < 6; ++i) {
        // Clockwise from the bottom, in the picture's clockwise-from-top angles.
        const float mid = 180.0f + 60.0f * static_cast<float>(i);
        const Color fill = i % 2 == 0 ? Color::FromBytes(255, 226, 170) : Color::FromBytes(255, 238, 200);
        p.FillPolygon(Wedge(c, r, mid - 30, mid + 30), fill);
        const float a = (mid + 30.0f) * kPi / 180.0f;
        p.FillCapsule(c, {c.x + r * std::sin(a), c.y - r * std::cos(a)}, 3, Color::FromBytes(230, 160, 60));
      }
      p.FillCircle(c, 70, Color::FromBytes(255, 150, 30));
    });
  });
}

Sprite* RewardArt::DialArrow() {
  return CachedSprite("UI/rewards/dialArrow", [] {
    return LazySprite(60, 200, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      p.FillPolygon({{30, 0}, {58, 60}, {40, 60}, {40, 200}, {20, 200}, {20, 60}, {2, 60}},
                    Color::FromBytes(232, 64, 52));
    });
  });
}

Sprite* RewardArt::TickDisc(int size) {
  return CachedSprite("UI/rewards/tickDisc_" + std::to_string(size), [size] {
    return LazySprite(size, size, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      const float half = size / 2.0f;
      p.FillCircle({half, half}, half, Color::FromBytes(255, 150, 30));
      p.FillCircle({half, half}, half - 5, Color::FromBytes(255, 214, 64));
      p.DrawImage(*IconArt::Draw(Icon::Tick, 64), size * 0.15f, size * 0.15f, size * 0.7f, size * 0.7f);
    });
  });
}

Sprite* RewardArt::Disc(int size, Color fill, Color border, float borderWidth) {
  auto hex = [](Color c) {
    return std::to_string(static_cast<int>(c.r * 255)) + "." + std::to_string(static_cast<int>(c.g * 255)) + "." +
           std::to_string(static_cast<int>(c.b * 255)) + "." + std::to_string(static_cast<int>(c.a * 255));
  };
  const std::string key = "disc_" + std::to_string(size) + "_" + hex(fill) + "_" + hex(border) + "_" +
                          std::to_string(static_cast<int>(borderWidth));
  return CachedSprite("UI/rewards/" + key, [=] {
    return LazySprite(size, size, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      const Vec2 c(size / 2.0f, size / 2.0f);
      p.FillCircle(c, size / 2.0f, border);
      p.FillCircle(c, size / 2.0f - borderWidth, fill);
    });
  });
}

}  // namespace content
