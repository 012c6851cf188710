#pragma once

#include <string>

namespace engine {

// Number texts as the game shows them.
//
// Rounding rule (used by RoundTo and Fixed alike, so an amount credited rounded to two decimals shows the
// same digits): half away from zero, decided on the value's 15 significant decimal digits. A value typed
// as 1.005 is stored as 1.00499999999999989…, but it rounds to 1.01 as it would on paper.
class Format {
 public:
  static double RoundTo(double v, int decimals);
  // Fixed decimals: "F0", "F1", "F2".
  static std::string Fixed(double v, int decimals);
  // General form: up to 7 significant digits for a float (so 0.3f * 100 shows "30", not "30.000002"),
  // 15 for a double; trailing zeros dropped; exponent form "1E+07" for very large or small values.
  static std::string General(float v);
  static std::string General(double v);
};

}  // namespace engine
