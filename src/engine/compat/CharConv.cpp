#include "engine/compat/CharConv.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

namespace {

// Shortest round-trip digits from fmt, laid out as std::to_chars lays them out: fixed or scientific,
// whichever is shorter (fixed on a tie).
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
    char buf[64];
    const auto written = fmt::format_to_n(buf, sizeof buf - 1, "{}", value);
    std::string_view text(buf, static_cast<size_t>(written.out - buf));
    const bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    // text is d[.ddd] or d[.ddd]e±X: gather the digits and the power of ten of the last one.
    const size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    int power = e == std::string_view::npos ? 0 : std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string digits;
    const size_t dot = mantissa.find('.');
    digits.append(mantissa.substr(0, dot));
    if (dot != std::string_view::npos) {
      digits.append(mantissa.substr(dot + 1));
      power -= static_cast<int>(mantissa.size() - dot - 1);
    }
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (digits.size() > 1 && digits.back() == '0') {
      digits.pop_back();
      ++power;
    }
    const int n = static_cast<int>(digits.size());
    const int exponent = power + n - 1;  // of the first digit
    // Scientific as std::to_chars writes it: d[.ddd]e±XX, at least two exponent digits.
    std::string scientific = digits.substr(0, 1);
    if (n > 1) scientific += "." + digits.substr(1);
    scientific += fmt::format("e{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    std::string fixed;
    if (power >= 0) {
      // A whole number: of the texts as short, the standard takes the value's own digits (123456792,
      // not 123456790).
      fixed = fmt::format("{:.0f}", std::fabs(value));
    } else if (exponent >= 0) {
      fixed =
          digits.substr(0, static_cast<size_t>(exponent + 1)) + "." + digits.substr(static_cast<size_t>(exponent + 1));
    } else {
      fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    out = fixed.size() <= scientific.size() ? fixed : scientific;
    if (negative) out.insert(0, "-");
  }
  if (static_cast<size_t>(last - first) < out.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, out.data(), out.size());
  return {first + out.size(), std::errc()};
}

// fast_float reads what from_chars reads (no blank, no '+', no hexadecimal); what it does not report is
// a value beyond the type's range, which the standard refuses and leaves the target alone.
template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
  T v{};
  const auto r = fast_float::from_chars(first, last, v);
  if (r.ec != std::errc()) return {r.ptr, r.ec};
  const char* p = first;
  if (p != r.ptr && *p == '-') ++p;
  const bool literal = p != r.ptr && (*p == 'i' || *p == 'I' || *p == 'n' || *p == 'N');
  bool nonZero = false;
  for (const char* q = p; q != r.ptr && *q != 'e' && *q != 'E'; ++q) nonZero = nonZero || (*q >= '1' && *q <= '9');
  if (!literal && (std::isinf(v) || (v == 0 && nonZero))) return {r.ptr, std::errc::result_out_of_range};
  value = v;
  return {r.ptr, std::errc()};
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
std::to_chars_result CharConv::ToChars(char* first, char* last, float value) {
  return std::to_chars(first, last, value);
}
std::to_chars_result CharConv::ToChars(char* first, char* last, double value) {
  return std::to_chars(first, last, value);
}
std::from_chars_result CharConv::FromChars(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}
std::from_chars_result CharConv::FromChars(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}
#endif

}  // namespace engine
