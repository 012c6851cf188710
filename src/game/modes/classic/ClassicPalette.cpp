#include "game/modes/classic/ClassicPalette.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
using engine::Color;
// 2, 4, 8 … 4096.
constexpr std::array<Color, ClassicPalette::kCount> kFills = {
    Color::FromBytes(178, 226, 120),  // 2: light green
    Color::FromBytes(255, 222, 89),   // 4: yellow
    Color::FromBytes(255, 160, 64),   // 8: orange
    Color::FromBytes(255, 110, 110),  // 16: salmon
    Color::FromBytes(214, 51, 132),   // 32: pink
    Color::FromBytes(156, 54, 181),   // 64: purple
    Color::FromBytes(95, 61, 196),    // 128: violet
    Color::FromBytes(28, 100, 220),   // 256: blue
    Color::FromBytes(21, 170, 191),   // 512: cyan
    Color::FromBytes(43, 138, 62),    // 1024: green
    Color::FromBytes(30, 30, 36),     // 2048: near black
    Color::FromBytes(120, 20, 20),    // 4096: deep red
};
constexpr Color kDark = Color::FromBytes(50, 30, 12);
constexpr Color kGoldDigit = Color::FromBytes(255, 212, 59);
}  // namespace

Color ClassicPalette::Fill(int level) {
  if (level < 1) level = 1;
  // Past 4096 the two dark tiles take turns.
  if (level > kCount) level = kCount - 1 + (level - kCount - 1) % 2;
  return kFills[static_cast<size_t>(level - 1)];
}

Color ClassicPalette::Digit(int level) {
  if (level >= 11) return kGoldDigit;
  // Light tiles take dark digits, the rest white.
  return level <= 4 || level == 9 ? kDark : Color::White();
}

std::string ClassicPalette::TexturePath(int level) {
  return "Textures/classicNum/" + std::to_string(std::max(1, level));
}

}  // namespace game
