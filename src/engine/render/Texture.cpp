#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Texture::Texture(int w, int h, Color fill) { Resize(w, h, fill); }

void Texture::Resize(int w, int h, Color fill) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
  const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  if (px[0] | px[1] | px[2] | px[3]) {
    for (size_t i = 0; i < pixels_.size(); i += 4) std::copy(px, px + 4, pixels_.begin() + static_cast<long>(i));
  }
  MarkChanged();
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  return Color::FromBytes(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

}  // namespace engine
