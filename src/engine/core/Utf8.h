#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The one UTF-8 reader of the game. Text from fonts' callers, the native library, servers and the log all
// meet the same rule: a sequence with a bad lead byte, a missing or wrong continuation byte, an overlong
// form, a surrogate or a value past U+10FFFF is invalid, and reads as one U+FFFD together with the
// continuation bytes that follow its lead.
class Utf8 {
 public:
  static constexpr uint32_t kReplacement = 0xFFFD;
  static constexpr std::string_view kReplacementText = "\xEF\xBF\xBD";

  // The code point at i, moving i past it (past the whole invalid sequence for U+FFFD). i < s.size().
  static uint32_t Next(std::string_view s, size_t& i);
  // The bytes of the valid sequence at i, or 0 when it is invalid. i < s.size().
  static size_t SequenceLength(std::string_view s, size_t i);
  // s with every invalid sequence replaced by U+FFFD; valid text comes back unchanged.
  static std::string Valid(std::string_view s);
  static bool IsValid(std::string_view s);
  // The longest prefix of at most maxBytes that does not end inside a character.
  static size_t CutPoint(std::string_view s, size_t maxBytes);
};

}  // namespace engine
