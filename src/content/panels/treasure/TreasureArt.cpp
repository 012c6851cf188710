#include "content/panels/treasure/TreasureArt.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/art/Painter.h"
#include "content/art/LazySprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Lang.h"
#include "engine/resources/Resources.h"

namespace content {

using engine::Color;
using engine::Resources;
using engine::Sprite;
using engine::Vec2;

namespace {

constexpr Color kBallColours[TreasureArt::kColours] = {Color::FromBytes(232, 64, 52), Color::FromBytes(255, 180, 30),
                                                       Color::FromBytes(70, 190, 90), Color::FromBytes(60, 140, 240),
                                                       Color::FromBytes(170, 90, 230)};

// Takes h as a share of the colour circle. The three cosines peak a third apart, and the last step
// squeezes each channel into 0.35 to 0.9, which keeps the colours soft. Hue(0) gives about (0.90,
// 0.49, 0.49), a pale red.
Color Hue(float h) {
  const float r = 0.5f + 0.5f * std::cos(6.2831853f * h);
  const float g = 0.5f + 0.5f * std::cos(6.2831853f * (h - 0.333f));
  const float b = 0.5f + 0.5f * std::cos(6.2831853f * (h - 0.667f));
  return Color(0.35f + 0.55f * r, 0.35f + 0.55f * g, 0.35f + 0.55f * b, 1);
}

}  // namespace

Sprite* TreasureArt::ColourBall(int colour) {
  const int c = colour < 0 || colour >= kColours ? 0 : colour;
  return CachedSprite("UI/treasure/ball_" + std::to_string(c), [c] {
    constexpr int s = 128;
    return LazySprite(s, s, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      const Color base = kBallColours[c];
      p.FillCircle({s / 2.0f, s / 2.0f}, s * 0.46f, Painter::Shade(base, 0.7f));
      p.FillCircle({s / 2.0f, s / 2.0f}, s * 0.42f, base);
      p.FillCircle({s * 0.38f, s * 0.34f}, s * 0.12f, Color(1, 1, 1, 0.55f));
      engine::TextStyle style;
      style.fontSize = 60;
      style.color = Color::FromBytes(255, 240, 180);
      style.outline = 3;
      style.outlineColor = Painter::Shade(base, 0.45f);
      p.DrawTextFit(engine::Tr("art.fortune_glyph"), {s / 2.0f, s * 0.54f}, s * 0.6f, s * 0.6f, style);
    });
  });
}

Sprite* TreasureArt::Avatar(int index) {
  const int i = index < 0 || index >= kAvatars ? 0 : index;
  return CachedSprite("UI/treasure/avatar_" + std::to_string(i), [i] {
    constexpr int s = 96;
    return LazySprite(s, s, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      const bool own = i == kAvatars - 1;
      const Color ground = own ? Color::FromBytes(255, 200, 40) : Hue(static_cast<float>(i) / 20.0f);
      p.FillRoundedRect(0, 0, s, s, 20, own ? Color::FromBytes(232, 64, 52) : Painter::Shade(ground, 0.75f));
      p.FillRoundedRect(4, 4, s - 8, s - 8, 16, ground);
      // Head and shoulders; hair styles vary with the index so neighbours differ.
      const Color skin = Color::FromBytes(255, 222, 190);
      const Color hair = (i % 3 == 0) ? Color::FromBytes(60, 40, 30)
                                      : (i % 3 == 1 ? Color::FromBytes(30, 30, 40) : Color::FromBytes(140, 80, 40));
      p.FillCircle({s / 2.0f, s * 1.02f}, s * 0.36f, Painter::Shade(ground, 0.55f));
      p.FillCircle({s / 2.0f, s * 0.42f}, s * 0.22f, hair);
      p.FillCircle({s / 2.0f, s * 0.46f}, s * 0.19f, skin);
      p.FillCircle({s * 0.43f, s * 0.45f}, s * 0.025f, Color::FromBytes(40, 30, 30));
      p.FillCircle({s * 0.57f, s * 0.45f}, s * 0.025f, Color::FromBytes(40, 30, 30));
      if (i % 2 == 0)
        p.FillCapsule({s * 0.45f, s * 0.55f}, {s * 0.55f, s * 0.55f}, s * 0.015f, Color::FromBytes(200, 80, 80));
      if (own) {
        engine::TextStyle style;
        style.fontSize = 30;
        style.color = Color::White();
        style.outline = 2;
        style.outlineColor = Color::FromBytes(150, 40, 30);
        p.FillCircle({s * 0.78f, s * 0.22f}, s * 0.2f, Color::FromBytes(232, 64, 52));
        p.DrawTextFit(engine::Tr("art.me_glyph"), {s * 0.78f, s * 0.22f}, s * 0.3f, s * 0.3f, style);
      }
    });
  });
}

Sprite* TreasureArt::Rays() {
  return CachedSprite("UI/treasure/rays", [] {
    constexpr int s = 192;
    return LazySprite(s, s, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      const Vec2 c{s / 2.0f, s / 2.0f};
      for (int k = 0; k < 12; ++k) {
        const float a0 = 6.2831853f * k / 12.0f;
        const float a1 = a0 + 0.22f;
        p.FillPolygon({c,
                       {c.x + std::cos(a0) * s * 0.5f, c.y + std::sin(a0) * s * 0.5f},
                       {c.x + std::cos(a1) * s * 0.5f, c.y + std::sin(a1) * s * 0.5f}},
                      Color::FromBytes(255, 230, 120, 140));
      }
      p.FillCircle(c, s * 0.3f, Color::FromBytes(255, 245, 200, 160));
    });
  });
}

Sprite* TreasureArt::OpenFace() {
  return CachedSprite("UI/treasure/open_face", [] {
    constexpr int s = 200;
    return LazySprite(s, s, Color(1, 1, 1, 0), [=](engine::Texture& t) {
      Painter p(t);
      p.FillRoundedRect(2, 2, s - 4, s - 4, 40, Color::FromBytes(255, 244, 214));
      p.FillRing({s / 2.0f, s / 2.0f}, s * 0.47f, 4, Color::FromBytes(255, 200, 90));
      const Vec2 c{s / 2.0f, s / 2.0f};
      for (int k = 0; k < 12; ++k) {
        const float a0 = 6.2831853f * k / 12.0f;
        const float a1 = a0 + 0.22f;
        p.FillPolygon({c,
                       {c.x + std::cos(a0) * s * 0.46f, c.y + std::sin(a0) * s * 0.46f},
                       {c.x + std::cos(a1) * s * 0.46f, c.y + std::sin(a1) * s * 0.46f}},
                      Color::FromBytes(255, 220, 110, 160));
      }
    });
  });
}

}  // namespace content
