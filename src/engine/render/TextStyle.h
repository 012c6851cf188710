#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// How a text is turned into pixels; every field is part of the raster cache key.
struct TextStyle {
  int fontSize = 32;  // pixels
  Color color = Color::White();
  int wrapWidth = 0;  // pixels; 0 = no wrapping
  TextAlignment alignment = TextAlignment::Left;
  bool richText = true;  // <color=#RRGGBB[AA]>, <size=N>; <b>, <i> are accepted and ignored
  float lineSpacing = 1;
  int outline = 0;  // pixels of outline round every glyph
  Color outlineColor = Color::Black();
};

}  // namespace engine
