#pragma once

#include <string>

#include "engine/core/Math.h"

namespace game {

// The classic board's own tile colours: twelve hues no two of which pass for each other, digits that
// keep at least 3:1 against their tile, and from 2048 on a dark tile with gold digits that no small
// tile or empty cell resembles. (The play field's colour table stays as it is for its balls.)
class ClassicPalette {
 public:
  static constexpr int kCount = 12;
  static engine::Color Fill(int level);
  static engine::Color Digit(int level);
  // The generated face picture of a level: its fill with the number on it.
  static std::string TexturePath(int level);
};

}  // namespace game
