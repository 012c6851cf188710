#pragma once

namespace qzgame {

// Safe-area insets in pixels.
struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

}  // namespace qzgame
