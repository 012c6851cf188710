#include "content/art/FieldSkins.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Painter.h"
#include "content/art/PanelArt.h"
#include "content/art/LazySprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace content {

using engine::Color;
using engine::Vec2;

namespace {

// Motif sizes in PaintSkin are given in pixels of this picture and scaled from it.
constexpr int kWidth = 256, kHeight = 512;
constexpr float kFieldWidth = 7.2f;  // the map's background spans the field's width

bool Is(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// A small soft disc that lerps towards its colour (the painter blends over), touching only the pixels round it.
void Disc(engine::Texture& tex, Vec2 c, float r, Color color) {
  // Clipping to the texture lets a disc hang over an edge; one that lies wholly outside gives an
  // empty loop.
  const int x0 = std::max(0, static_cast<int>(c.x - r - 1)), x1 = std::min(tex.width() - 1, static_cast<int>(c.x + r + 1));
  const int y0 = std::max(0, static_cast<int>(c.y - r - 1)), y1 = std::min(tex.height() - 1, static_cast<int>(c.y + r + 1));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Gives a soft edge one pixel wide: full cover up to r - 0.5 from the centre, none from r +
      // 0.5, measured at pixel centres and then scaled by the colour's alpha.
      const float cover = std::clamp(r + 0.5f - glm::length(Vec2(x + 0.5f, y + 0.5f) - c), 0.0f, 1.0f) * color.a;
      if (cover > 0) tex.SetPixel(x, y, Painter::Lerp(tex.GetPixel(x, y), Color(color.r, color.g, color.b, 1), cover));
    }
  }
}

// Paints the skin over the whole texture; motifs scale with its width, so the tile miniature matches.
void PaintSkin(engine::Texture& tex, std::string_view name) {
  Painter p(tex);
  // u is 1 for the full background and about 0.34 for the 88-pixel miniature of a 128-pixel tile.
  const float w = static_cast<float>(tex.width()), h = static_cast<float>(tex.height()), u = w / kWidth;
  if (Is(name, "sky")) {
    p.VerticalGradient(Color::FromBytes(92, 170, 246), Color::FromBytes(206, 236, 255));
    const Vec2 clouds[] = {{50, 90}, {190, 200}, {80, 330}, {200, 440}};
    for (Vec2 c : clouds) {
      // Height has its own scale because the miniature is not 1:2 like the full picture; using u
      // for both would push the lower clouds out of view.
      c *= Vec2(u, h / kHeight);
      for (Vec2 o : {Vec2(-26, 4), Vec2(0, -10), Vec2(26, 4), Vec2(0, 8)}) {
        p.FillCircle(c + o * u, 24 * u, Color(1, 1, 1, 0.55f));
      }
    }
  } else if (Is(name, "sunset")) {
    p.VerticalGradient(Color::FromBytes(118, 64, 150), Color::FromBytes(255, 168, 88));
    const Vec2 sun(w * 0.5f, h * 0.8f);
    p.FillCircle(sun, 90 * u, Color::FromBytes(255, 214, 120, 90));
    p.FillCircle(sun, 62 * u, Color::FromBytes(255, 226, 140, 200));
    for (int i = 0; i < 4; ++i) {
      p.FillRect(0, h * 0.86f + i * 14 * u, w, 5 * u, Color::FromBytes(255, 190, 120, 110));
    }
  } else if (Is(name, "mint")) {
    p.VerticalGradient(Color::FromBytes(196, 244, 224), Color::FromBytes(136, 214, 192));
    // Diagonal bands, one pass over the picture.
    const float period = 46 * u, band = 18 * u;
    for (int y = 0; y < tex.height(); ++y) {
      for (int x = 0; x < tex.width(); ++x) {
        const float t = std::fmod(x + 0.6f * y + 4 * h, period);
        // t is the place within one period, and min(t, band - t) is positive only inside the band.
        // At full size t = 9 is mid-band and gets 22% white, while t = 30 gives -12 and is left
        // alone.
        const float cover = std::clamp(std::min(t, band - t) + 0.5f, 0.0f, 1.0f) * 0.22f;
        if (cover > 0) tex.SetPixel(x, y, Painter::Lerp(tex.GetPixel(x, y), Color::White(), cover));
      }
    }
  } else if (Is(name, "night")) {
    p.VerticalGradient(Color::FromBytes(16, 24, 64), Color::FromBytes(44, 56, 120));
    // A fixed seed makes the stars fall in the same relative places on every painting, so the
    // miniature matches the field. The unsigned arithmetic wraps by design.
    unsigned seed = 12345;
    for (int i = 0; i < 60; ++i) {
      seed = seed * 1103515245u + 12345u;
      const float x = static_cast<float>((seed >> 8) % 1000) / 1000 * w;
      seed = seed * 1103515245u + 12345u;
      const float y = static_cast<float>((seed >> 8) % 1000) / 1000 * h;
      Disc(tex, {x, y}, (1.2f + (i % 3) * 0.7f) * u, Color(1, 1, 0.9f, 0.5f + (i % 3) * 0.2f));
    }
    const Vec2 moon(w * 0.74f, h * 0.12f);
    // A crescent: inside the 30-pixel circle and outside a 24-pixel one shifted up and to the
    // right.
    p.FillSdf([=](Vec2 q) { return std::max(glm::length(q - moon) - 30 * u, 24 * u - glm::length(q - moon - Vec2(12, -8) * u)); },
              Color::FromBytes(255, 244, 190));
  } else if (Is(name, "candy")) {
    p.VerticalGradient(Color::FromBytes(255, 206, 230), Color::FromBytes(255, 164, 206));
    const float cell = 42 * u;
    for (float y = cell / 2; y < h; y += cell) {
      // y / cell runs 0.5, 1.5, 2.5, so every second row moves by half a cell and the dots are
      // staggered.
      const float shift = std::fmod(y / cell, 2.0f) < 1 ? 0 : cell / 2;
      for (float x = shift; x < w + cell; x += cell) Disc(tex, {x, y}, 9 * u, Color(1, 1, 1, 0.5f));
    }
  } else if (Is(name, "paper")) {
    p.VerticalGradient(Color::FromBytes(250, 242, 218), Color::FromBytes(236, 224, 194));
    const float step = 28 * u;
    for (float y = step; y < h; y += step) p.FillRect(0, y, w, 1.6f * u, Color::FromBytes(150, 170, 210, 120));
    p.FillRect(34 * u, 0, 2 * u, h, Color::FromBytes(230, 90, 90, 150));
  } else {
    const Color top = PanelArt::ColorForName(name, 0.35f, 0.98f);
    // The added "#" gives the lower colour a different key from the upper one.
    const Color bottom = PanelArt::ColorForName(std::string(name) + "#", 0.5f, 0.75f);
    p.VerticalGradient(top, bottom);
  }
  tex.MarkChanged();
}

}  // namespace

std::shared_ptr<engine::Sprite> FieldSkins::Background(std::string_view name) {
  auto tex = std::make_shared<engine::Texture>(kWidth, kHeight, Color::White());
  tex->name = std::string(name);
  tex->PaintLater([skin = std::string(name)](engine::Texture& t) { PaintSkin(t, skin); });
  auto s = engine::Sprite::FromOwnedTexture(tex);
  // 256 / 7.2 is about 35.6 pixels per unit, which makes the sprite 7.2 units wide and 14.4 high.
  s->pixelsPerUnit = kWidth / kFieldWidth;
  return s;
}

std::shared_ptr<engine::Sprite> FieldSkins::Icon(std::string_view name, int size) {
  // Portrait like the field itself: a tile shows it as tall as it can.
  const int tw = size * 3 / 4, th = size;
  const float border = size * 0.035f;
  const int mw = tw - static_cast<int>(2 * border), mh = th - static_cast<int>(2 * border);
  return LazySprite(tw, th, Color(1, 1, 1, 0), [=, skin = std::string(name)](engine::Texture& t) {
    engine::Texture mini(mw, mh, Color::White());
    PaintSkin(mini, skin);
    Painter p(t);
    const float fx = (tw - mw) / 2.0f, fy = (th - mh) / 2.0f;
    p.FillRoundedRect(fx - border, fy - border, mw + 2 * border, mh + 2 * border, border * 2, Color::White());
    p.DrawImage(mini, fx, fy, static_cast<float>(mw), static_cast<float>(mh));
    t.MarkChanged();
  });
}

}  // namespace content
