#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A piece of text in one style.
struct TextRun {
  std::string text;
  Color color;
  int size = 0;
  bool bold = false;
  bool italic = false;
  bool operator==(const TextRun&) const = default;
};

// The label mark-up the game uses: <color=#RRGGBB> (or #RRGGBBAA), <size=N>, <b>, <i>, nested, each closed
// by its own </color>, </size>, </b>, </i>. Anything that is not a well-formed tag is kept as text; a tag left
// open applies to the end.
class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, Color baseColor, int baseSize);
  // The text without its tags.
  static std::string Strip(std::string_view text);
  // "#RRGGBB" / "#RRGGBBAA" (optionally in double quotes); false if it is neither.
  static bool ParseColor(std::string_view s, Color* out);
};

}  // namespace engine
