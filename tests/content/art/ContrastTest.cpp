// Readable colours, measured on the painted pictures: button captions against their fill, and the
// classic board's tiles against each other, their digits and an empty cell.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/art/Contrast.h"
#include "content/art/NumberArt.h"
#include "content/art/PanelArt.h"
#include "content/panels/hud/HudWidgets.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/modes/classic/ClassicPalette.h"

using content::Contrast;
using engine::Color;

namespace {

float Distance(Color a, Color b) {
  return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b)) * 255.0f;
}

// Pixels of t within a few steps of colour c.
int CountNear(const engine::Texture& t, Color c, int x0, int x1) {
  int n = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = x0; x < x1; ++x) {
      const Color p = t.GetPixel(x, y);
      if (p.a > 0.95f && Distance(p, c) < 12) ++n;
    }
  }
  return n;
}

std::string Bytes(Color c) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "(%d,%d,%d)", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return buf;
}

}  // namespace

// Every fill a main button is given: the white caption (its core, not its outline) keeps 3:1 against
// the fill painted beside it.
TEST(Contrast, ButtonCaptionsAgainstTheirFill) {
  engine::World::ResetForTests();
  using W = content::HudWidgets;
  const Color fills[] = {W::kOrange,
                         W::kGreen,
                         W::kRed,
                         Color::FromBytes(150, 150, 150),
                         Color::FromBytes(160, 160, 160),
                         Color::FromBytes(170, 160, 150),
                         Color::FromBytes(90, 170, 230),
                         Color::FromBytes(80, 160, 240),
                         Color::FromBytes(150, 100, 220),
                         Color::FromBytes(232, 90, 120),
                         Color::FromBytes(60, 190, 190)};
  for (const Color fill : fills) {
    auto sprite = content::PanelArt::Button(280, 96, "确定", fill);
    engine::Texture& t = *sprite->ownedTexture;
    const Color beside = t.GetPixel(28, 43);  // left of the caption, on its row
    const int white = CountNear(t, Color::White(), 80, 200);
    EXPECT_GT(white, 100) << "no caption core painted on " << Bytes(fill);
    const float ratio = Contrast::Ratio(Color::White(), beside);
    std::printf("button %s: fill painted %s, white caption %.2f:1\n", Bytes(fill).c_str(), Bytes(beside).c_str(),
                ratio);
    EXPECT_GE(ratio, 3.0f) << Bytes(fill);
  }
  // Orange titles sit on the cream boxes.
  const float title = Contrast::Ratio(W::kTitleOrange, W::kCream);
  std::printf("orange title on cream: %.2f:1\n", title);
  EXPECT_GE(title, 3.0f);
}

// The classic tiles 2 … 4096: twelve fills no two alike, digits at 3:1 or more on their own tile, and
// 2048 and above far from every small tile and from an empty cell.
TEST(Contrast, ClassicPaletteIsDistinctAndReadable) {
  engine::World::ResetForTests();
  using game::ClassicPalette;
  const Color emptyCell = Color::FromBytes(214, 199, 183);
  std::vector<Color> painted;
  for (int level = 1; level <= 14; ++level) {
    auto tex = content::NumberArt::ClassicFaceTexture(level, 128);
    const Color fill = tex->GetPixel(4, 4);  // a corner: nothing but the tile
    const Color digit = ClassicPalette::Digit(level);
    const int digitPixels = CountNear(*tex, digit, 0, tex->width());
    const float ratio = Contrast::Ratio(fill, digit);
    std::printf("classic %s: fill %s, digit %s %.2f:1 (%d pixels)\n", content::NumberArt::LevelText(level).c_str(),
                Bytes(fill).c_str(), Bytes(digit).c_str(), ratio, digitPixels);
    EXPECT_GT(digitPixels, 150) << level;
    EXPECT_GE(ratio, 3.0f) << level;
    if (level <= ClassicPalette::kCount) painted.push_back(fill);
    if (level >= 11) {
      EXPECT_GE(Contrast::Ratio(fill, emptyCell), 3.0f) << level << " must not read as an empty cell";
      for (int small = 1; small <= 10; ++small) {
        EXPECT_GT(Distance(fill, ClassicPalette::Fill(small)), 80) << level << " vs " << small;
      }
    }
  }
  float closest = 1e9f;
  for (size_t i = 0; i < painted.size(); ++i) {
    EXPECT_GT(Distance(painted[i], emptyCell), 40) << "level " << i + 1 << " looks like an empty cell";
    for (size_t k = i + 1; k < painted.size(); ++k) {
      closest = std::min(closest, Distance(painted[i], painted[k]));
      EXPECT_GT(Distance(painted[i], painted[k]), 60) << "levels " << i + 1 << " and " << k + 1;
    }
  }
  std::printf("closest two classic fills: %.0f apart (RGB)\n", closest);
}
