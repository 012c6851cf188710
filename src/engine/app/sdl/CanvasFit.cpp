#include "engine/app/sdl/CanvasFit.h"

#if defined(__EMSCRIPTEN__)
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
namespace {
constexpr double kMaxPixelRatio = 2.0;
// A median frame slower than this (a 60 Hz display's interval and some) makes the buffer smaller.
constexpr double kSlowFrameMs = 19.0;
constexpr double kFrameGoalMs = 1000.0 / 60.0;
constexpr int kSampleFrames = 30;

struct FitState {
  double dpr = 0;
  double scale = 1;  // how much of min(dpr, 2) the buffer keeps
  double lastFrame = 0;
  int settle = 0;
  std::array<double, kSampleFrames> intervals{};
  int counted = 0;
};

FitState& FitStateNow() {
  static FitState s;
  return s;
}
}  // namespace

bool CanvasFit::Follow(SDL_Window* window) {
  FitState& s = FitStateNow();
  const double dpr = std::max(1.0, emscripten_get_device_pixel_ratio());
  if (dpr != s.dpr) {
    s.dpr = dpr;
    s.scale = 1;
    s.settle = kSampleFrames;
    s.counted = 0;
  }
  // The median of a few frames, after the ones a change itself slows down.
  const double now = emscripten_get_now();
  const double interval = now - s.lastFrame;
  s.lastFrame = now;
  const double top = std::min(dpr, kMaxPixelRatio);
  if (s.settle > 0) {
    --s.settle;
  } else if (interval < 250 && top * s.scale > 1.0) {
    s.intervals[static_cast<size_t>(s.counted++)] = interval;
    if (s.counted == kSampleFrames) {
      s.counted = 0;
      auto mid = s.intervals.begin() + kSampleFrames / 2;
      std::nth_element(s.intervals.begin(), mid, s.intervals.end());
      if (*mid > kSlowFrameMs) {
        // A frame's cost grows with the buffer's pixels, the square of the ratio: one step to the ratio
        // that would fit the display's interval, rather than many small ones with slow frames between.
        const double ratio = std::max(1.0, top * s.scale * std::sqrt(kFrameGoalMs / *mid));
        s.scale = ratio / top;
        s.settle = kSampleFrames;
      }
    }
  }
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW < 1 || cssH < 1) {
    return false;
  }
  const double ratio = std::max(1.0, top * s.scale);
  const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
  const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
  int curW = 0, curH = 0;
  SDL_GetWindowSize(window, &curW, &curH);
  if (w == curW && h == curH) return false;
  SDL_SetWindowSize(window, w, h);
  return true;
}
#else
bool CanvasFit::Follow(SDL_Window*) { return false; }
#endif

}  // namespace engine
