#pragma once

#include "engine/core/Math.h"

namespace content {

// WCAG contrast: relative luminance of sRGB colours and the ratio between two of them (1 … 21).
class Contrast {
 public:
  static float Luminance(engine::Color c);
  static float Ratio(engine::Color a, engine::Color b);
  // fill darkened (hue kept) until text on it reaches minRatio; fill itself when it already does.
  static engine::Color Darken(engine::Color fill, engine::Color text, float minRatio);
};

}  // namespace content
