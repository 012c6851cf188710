#pragma once

#include <array>
#include <string_view>

#include "engine/core/Math.h"

namespace game {

// The twelve piece colours of the play field, by level. Entry 10 differs between the cube modes
// (purple) and the others (white).
class PieceColors {
 public:
  static constexpr int kCount = 12;
  // The colour texts in table order; entry 10 for the non-cube modes.
  static constexpr std::array<std::string_view, kCount> kHex = {
      "#fff433", "#f89921", "#2cb6f3", "#ffd237", "#ff3ab0", "#3362fa",
      "#fd5125", "#b6f634", "#3ed826", "#fc272e", "#ffffff", "#9f36ff"};
  static constexpr std::string_view kCubeModeEntry10 = "#6f26f4";

  static engine::Color Entry(int index, bool cubeMode);
  // Levels 1…12 take entries 0…11; from 13 on they cycle over entries 2…11. A level below 1 takes the
  // first colour rather than reading before the table.
  static int IndexForLevel(int level);
  static engine::Color ForLevel(int level, bool cubeMode) { return Entry(IndexForLevel(level), cubeMode); }
  // "#rrggbb" or "#rrggbbaa"; anything else reads as white.
  static engine::Color ParseHtml(std::string_view text);
};

}  // namespace game
