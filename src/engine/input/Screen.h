#pragma once

namespace engine {

// The game's area in pixels (headless: the configured size). A window of another shape letterboxes it:
// the area then sits at (x, y) inside a larger drawable, and everything outside it stays black.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static int x() { return x_; }
  static int y() { return y_; }
  static int drawableWidth() { return drawW_; }
  static int drawableHeight() { return drawH_; }
  static void SetSize(int w, int h) { SetArea(w, h, 0, 0, w, h); }
  static void SetArea(int drawW, int drawH, int x, int y, int w, int h) {
    drawW_ = drawW;
    drawH_ = drawH;
    x_ = x;
    y_ = y;
    width_ = w;
    height_ = h;
  }

 private:
  static inline int width_ = 720;
  static inline int height_ = 1280;
  static inline int x_ = 0;
  static inline int y_ = 0;
  static inline int drawW_ = 720;
  static inline int drawH_ = 1280;
};

}  // namespace engine
