/*
 * Converts float and double to and from text, either through the standard library or through two
 * templates built on the C library, Shortest and Parse. The Portable functions use the templates
 * on every platform; ToChars and FromChars use them only under Emscripten. Shortest finds the
 * digits by trial, reading each attempt back, and Parse filters out what strtod would accept too
 * freely before calling it. Both expect '.' as the C locale's decimal point.
 */
#include "engine/compat/CharConv.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

template <class T>
T ReadBack(const char* text, char** end = nullptr) {
  // A float is read with strtof directly: going through double would round twice and could land on
  // a neighbouring float.
  if constexpr (sizeof(T) == sizeof(float)) {
    return std::strtof(text, end);
  } else {
    return std::strtod(text, end);
  }
}

template <class T>
std::to_chars_result Shortest(char* first, char* last, T value) {
  std::string out;
  if (std::isnan(value)) {
    out = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    out = value < 0 ? "-inf" : "inf";
  } else if (value == 0) {
    out = std::signbit(value) ? "-0" : "0";
  } else {
    // The fewest significant digits that read back exactly.
    constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
    char sci[64];
    // Nine significant digits are enough for any float and 17 for any double, so the last pass
    // reads back exactly if no earlier one did. For 0.1f the first pass prints 1e-01, which
    // already matches.
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
      // The precision of %e counts digits after the point, hence one less.
      std::snprintf(sci, sizeof sci, "%.*e", digits - 1, static_cast<double>(value));
      if (ReadBack<T>(sci) == value) break;
    }
    // sci is [-]d[.ddd]e(+|-)XX: split into sign, digits and exponent.
    std::string text(sci);
    const bool negative = text[0] == '-';
    if (negative) text.erase(0, 1);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::atoi(text.c_str() + e + 1);
    // Scientific as std::to_chars writes it: d[.ddd]e±XX, at least two exponent digits.
    std::string scientific = digits.substr(0, 1);
    if (digits.size() > 1) scientific += "." + digits.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += exp;
    // Fixed: the same digits with the point moved, zeros added where needed.
    std::string fixed;
    const int n = static_cast<int>(digits.size());
    if (exponent >= n - 1) {
      // A whole number: of the texts as short, the standard takes the one nearest the value, which is
      // the value's own digits (123456792, not 123456790).
      char whole[400];
      // The sign was stripped above and is put back at the end, so the absolute value is printed.
      // The largest double has 309 digits, which fits.
      std::snprintf(whole, sizeof whole, "%.0f", std::fabs(static_cast<double>(value)));
      fixed = whole;
    } else if (exponent >= 0) {
      // 12.5 has digits 125 and exponent 1, giving 12, the point, then 5.
      fixed = digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    } else {
      // 0.00125 has digits 125 and exponent -3, so two zeros follow the point.
      fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    // 10000 and 1e+04 are equally long, so fixed wins; 100000 is longer than 1e+05, so scientific
    // does.
    out = fixed.size() <= scientific.size() ? fixed : scientific;
    if (negative) out.insert(0, "-");
  }
  // A buffer that is too small is left untouched. On success no terminating zero is written; the
  // caller has only the returned pointer to mark the end.
  if (static_cast<size_t>(last - first) < out.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, out.data(), out.size());
  return {first + out.size(), std::errc()};
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
  // strtod takes more than from_chars does: blanks, '+', hexadecimal.
  const char* p = first;
  if (p != last && *p == '-') ++p;
  // Refuses empty input, a lone '-', and a blank or '+' even after the minus.
  if (p == last || *p == '+' || std::isspace(static_cast<unsigned char>(*p))) return {first, std::errc::invalid_argument};
  if (last - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
    // from_chars reads the "0" and stops at the 'x'.
    value = *first == '-' ? T(-0.0) : T(0);
    return {p + 1, std::errc()};
  }
  // The range need not end in a zero byte, which strtod requires, so it is copied; the stop
  // position is then carried back as an offset from first.
  const std::string text(first, last);
  char* end = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would be mistaken for
  // a new one.
  errno = 0;
  const T v = ReadBack<T>(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  // ERANGE may also be set for a tiny but representable subnormal, which is accepted; only
  // overflow to infinity or underflow to zero fails. A failure leaves value unchanged.
  if (errno == ERANGE && (std::isinf(v) || v == 0)) return {stop, std::errc::result_out_of_range};
  value = v;
  return {stop, std::errc()};
}

}  // namespace

std::to_chars_result CharConv::PortableToChars(char* first, char* last, float value) {
  return Shortest(first, last, value);
}
std::to_chars_result CharConv::PortableToChars(char* first, char* last, double value) {
  return Shortest(first, last, value);
}
std::from_chars_result CharConv::PortableFromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value);
}
std::from_chars_result CharConv::PortableFromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value);
}

#if defined(__EMSCRIPTEN__)
std::to_chars_result CharConv::ToChars(char* first, char* last, float value) { return Shortest(first, last, value); }
std::to_chars_result CharConv::ToChars(char* first, char* last, double value) { return Shortest(first, last, value); }
std::from_chars_result CharConv::FromChars(const char* first, const char* last, float& value) {
  return Parse(first, last, value);
}
std::from_chars_result CharConv::FromChars(const char* first, const char* last, double& value) {
  return Parse(first, last, value);
}
#else
std::to_chars_result CharConv::ToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }
std::to_chars_result CharConv::ToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }
std::from_chars_result CharConv::FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result CharConv::FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace engine
