#pragma once

namespace engine {

// The window's drawable size in pixels (headless: the configured size).
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int w, int h) {
    width_ = w;
    height_ = h;
  }

 private:
  static inline int width_ = 720;
  static inline int height_ = 1280;
};

}  // namespace engine
