/*
 * Turns a level into a table index, the index into a colour text, and the text into a colour.
 * Nothing is cached, so each lookup parses its text again.
 */
#include "game/modes/field/PieceColors.h"

#include <algorithm>

namespace game {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

engine::Color PieceColors::ParseHtml(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return engine::Color::White();
  int bytes[4] = {255, 255, 255, 255};
  // Seven characters give i = 0 to 2 and leave alpha at 255; nine also read i = 3, the alpha pair.
  for (size_t i = 0; i * 2 + 2 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return engine::Color::White();
    bytes[i] = hi * 16 + lo;
  }
  return engine::Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

int PieceColors::IndexForLevel(int level) {
  if (level < 1) return 0;
  if (level <= kCount) return level - 1;
  // Level 13 gives 10 % 10 + 2 = 2, level 22 gives 11, and level 23 is back at 2.
  return (level - 3) % 10 + 2;
}

engine::Color PieceColors::Entry(int index, bool cubeMode) {
  // An index outside the table takes the nearest end instead of reading past it.
  index = std::clamp(index, 0, kCount - 1);
  if (index == 10 && cubeMode) return ParseHtml(kCubeModeEntry10);
  return ParseHtml(kHex[static_cast<size_t>(index)]);
}

}  // namespace game
