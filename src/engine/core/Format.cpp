#include "engine/core/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

std::string GeneralDigits(double v, int digits) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.*g", digits, v);
  std::string s = buf;
  if (s == "-0") s = "0";
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  return s;
}

}  // namespace

double Format::RoundTo(double v, int decimals) {
  if (!std::isfinite(v)) return v;
  const double p = std::pow(10.0, decimals);
  const double scaled = v * p;
  if (std::fabs(scaled) >= 1e15) return v;  // already beyond the digits that can be rounded
  // Re-reading the product through 15 significant digits removes the binary representation error.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.15g", scaled);
  const double clean = std::strtod(buf, nullptr);
  return std::round(clean) / p;
}

std::string Format::Fixed(double v, int decimals) {
  if (!std::isfinite(v)) return GeneralDigits(v, 15);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, RoundTo(v, decimals));
  std::string s = buf;
  // A negative value that rounds to zero shows without its sign.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string Format::General(float v) { return GeneralDigits(static_cast<double>(v), 7); }

std::string Format::General(double v) { return GeneralDigits(v, 15); }

}  // namespace engine
