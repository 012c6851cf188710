#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ResourceId.h"

namespace engine {

// An RGBA8 image kept on the CPU; the renderer uploads it again whenever version changes.
// The pixels are made when first asked for: the fill colour and any painting queued with PaintLater
// wait until then, so a scene may build every picture it might show and pay only for those it shows.
// Main thread only, like the scene that uses it.
class Texture {
 public:
  using PaintStep = std::function<void(Texture&)>;

  Texture() = default;
  Texture(int w, int h, Color fill = Color::Clear());

  int width() const { return width_; }
  int height() const { return height_; }
  std::vector<uint8_t>& pixels() {  // row 0 is the top row
    Realise();
    return pixels_;
  }
  const std::vector<uint8_t>& pixels() const {
    Realise();
    return pixels_;
  }
  void Resize(int w, int h, Color fill = Color::Clear());
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  // Runs step on this texture the first time its pixels are wanted, after the steps queued before it;
  // at once when the pixels are already made.
  void PaintLater(PaintStep step);
  bool painted() const { return pending_.empty() && !blank_; }
  // Makes the pixels now (a loading screen paints what the next scene shows first).
  void PaintNow() const { Realise(); }
  void MarkChanged() { ++version_; }
  // The renderer asks before uploading: the answer counts the painting still to do.
  unsigned version() const {
    Realise();
    return version_;
  }
  uint64_t uid() const { return uid_.value(); }

  std::string name;
  bool repeat = false;  // wrap mode; scrolled textures repeat
  bool smooth = true;   // linear filtering

 private:
  void Realise() const {
    if (blank_ || !pending_.empty()) const_cast<Texture*>(this)->Paint();
  }
  void Paint();

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  uint8_t fill_[4] = {0, 0, 0, 0};
  bool blank_ = false;  // pixels_ not yet filled with fill_
  std::vector<PaintStep> pending_;
  unsigned version_ = 1;
  ResourceId uid_;
};

}  // namespace engine
