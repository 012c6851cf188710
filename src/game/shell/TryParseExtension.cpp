/*
 * Parses a whole text into a number and either reports failure or substitutes 0. The Parse methods
 * share ParseNumber, which trims white space, drops one leading plus and demands that the number
 * use up everything left. The TryParse methods wrap them, and only the float one makes a second
 * attempt.
 */
#include "game/shell/TryParseExtension.h"

#include <charconv>
#include <cmath>

#include "engine/compat/CharConv.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view Trim(std::string_view s) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && space(s.front())) s.remove_prefix(1);
  while (!s.empty() && space(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars takes no leading '+'.
std::string_view DropPlus(std::string_view s) {
  // "+5" becomes "5", but "+-5" and a lone "+" keep their plus and are refused by the parse.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

template <class T>
bool ParseNumber(std::string_view str, T* out) {
  std::string_view s = DropPlus(Trim(str));
  if (s.empty()) return false;
  T v{};
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    r = engine::CharConv::FromChars(s.data(), s.data() + s.size(), v);
  } else {
    r = std::from_chars(s.data(), s.data() + s.size(), v);
  }
  // Stopping early is a failure too: "12abc" ends at the "a" and is refused, as is a value out of
  // range for T. The output is then left untouched.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
  if constexpr (std::is_floating_point_v<T>) {
    // Infinity and not-a-number are refused, so callers receive finite values only.
    if (!std::isfinite(v)) return false;
  }
  *out = v;
  return true;
}

}  // namespace

bool TryParseExtension::ParseDouble(std::string_view str, double* out) { return ParseNumber(str, out); }
bool TryParseExtension::ParseInt(std::string_view str, int* out) { return ParseNumber(str, out); }
bool TryParseExtension::ParseFloat(std::string_view str, float* out) { return ParseNumber(str, out); }

double TryParseExtension::TryParseDouble(std::string_view str) {
  double v = 0;
  return ParseDouble(str, &v) ? v : 0;
}

int TryParseExtension::TryParseInt(std::string_view str) {
  int v = 0;
  return ParseInt(str, &v) ? v : 0;
}

float TryParseExtension::TryParseFloat(std::string_view str) {
  float v = 0;
  if (ParseFloat(str, &v)) return v;
  // The second attempt is for quoted numbers: "1.5" wrapped in double quotes fails above and gives
  // 1.5 here.
  if (ParseFloat(AutoCheckString(str), &v)) return v;
  return 0;
}

std::string TryParseExtension::AutoCheckString(std::string_view str) {
  engine::Log::Info("字符串错误,正在尝试纠正字符串...");
  std::string out(str);
  if (out.find('"') != std::string::npos) {
    std::erase(out, '"');
    engine::Log::Info("纠正成功,多余字符:\"");
  }
  return out;
}

}  // namespace game
