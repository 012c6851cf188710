#pragma once

struct SDL_Window;

namespace engine {

// In the page, the canvas fills the view (its CSS size) and its drawing buffer is that size times the
// device pixel ratio, at most 2: sharper than that costs frame time a phone's eye does not see. When
// frames still come slower than the display, the ratio steps down towards 1. Elsewhere it does nothing.
class CanvasFit {
 public:
  // Once per frame: true when the drawing buffer has just been given a new size.
  static bool Follow(SDL_Window* window);
};

}  // namespace engine
