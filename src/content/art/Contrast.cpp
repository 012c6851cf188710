#include "content/art/Contrast.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {
float Linear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
}  // namespace

float Contrast::Luminance(engine::Color c) {
  return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

float Contrast::Ratio(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color Contrast::Darken(engine::Color fill, engine::Color text, float minRatio) {
  engine::Color c = fill;
  for (int i = 0; i < 60 && Ratio(c, text) < minRatio; ++i) {
    c = engine::Color(c.r * 0.97f, c.g * 0.97f, c.b * 0.97f, c.a);
  }
  return c;
}

}  // namespace content
