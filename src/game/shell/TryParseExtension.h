#pragma once

#include <string>
#include <string_view>

namespace game {

// Forgiving number parsing: a text that is not a number gives 0. Leading and trailing white space is
// allowed, as is a sign; nothing else around the number is.
class TryParseExtension {
 public:
  static double TryParseDouble(std::string_view str);
  static int TryParseInt(std::string_view str);
  // Falls back to the text cleaned by AutoCheckString.
  static float TryParseFloat(std::string_view str);
  // Removes every double-quote character, logging what it does.
  static std::string AutoCheckString(std::string_view str);

  // The same parses, telling whether the text was a number (so callers can refuse instead of using 0).
  static bool ParseDouble(std::string_view str, double* out);
  static bool ParseInt(std::string_view str, int* out);
  static bool ParseFloat(std::string_view str, float* out);
};

}  // namespace game
