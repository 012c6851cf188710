#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine {

static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Texture::Texture(int w, int h, Color fill) { Resize(w, h, fill); }

void Texture::Resize(int w, int h, Color fill) {
  width_ = std::max(0, w);
  height_ = std::max(0, h);
  fill_[0] = ToByte(fill.r);
  fill_[1] = ToByte(fill.g);
  fill_[2] = ToByte(fill.b);
  fill_[3] = ToByte(fill.a);
  // A new picture: painting queued for the old one would be covered by the fill anyway.
  pending_.clear();
  pixels_.clear();
  pixels_.shrink_to_fit();
  blank_ = true;
  MarkChanged();
}

void Texture::Paint() {
  if (blank_) {
    blank_ = false;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    if (fill_[0] | fill_[1] | fill_[2] | fill_[3]) {
      for (size_t i = 0; i < pixels_.size(); i += 4)
        std::copy(fill_, fill_ + 4, pixels_.begin() + static_cast<long>(i));
    }
  }
  // Steps run in the order queued; one that queues more on this texture meanwhile sees it painted.
  std::vector<PaintStep> steps = std::exchange(pending_, {});
  for (PaintStep& step : steps) step(*this);
}

void Texture::PaintLater(PaintStep step) {
  if (!step) return;
  if (painted()) {
    step(*this);
    return;
  }
  pending_.push_back(std::move(step));
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Realise();
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
  Realise();
  const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
  return Color::FromBytes(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

}  // namespace engine
