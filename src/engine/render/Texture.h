#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ResourceId.h"

namespace engine {

// An RGBA8 image kept on the CPU; the renderer uploads it again whenever version changes.
class Texture {
 public:
  Texture() = default;
  Texture(int w, int h, Color fill = Color::Clear());

  int width() const { return width_; }
  int height() const { return height_; }
  std::vector<uint8_t>& pixels() { return pixels_; }  // row 0 is the top row
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void Resize(int w, int h, Color fill = Color::Clear());
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void MarkChanged() { ++version_; }
  unsigned version() const { return version_; }
  uint64_t uid() const { return uid_.value(); }

  std::string name;
  bool repeat = false;  // wrap mode; scrolled textures repeat
  bool smooth = true;   // linear filtering

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  unsigned version_ = 1;
  ResourceId uid_;
};

}  // namespace engine
