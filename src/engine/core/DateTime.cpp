/*
 * Represents a date and time as a count of ticks from the start of 0001-01-01 to the last tick of
 * 9999-12-31. Calendar fields become ticks through FromParts, which checks them, and
 * DaysFromCivil; Civil goes back through CivilFromDays. Parsing and the clock readings also build
 * their values with FromParts, while Format reads the fields back out. Now can be replaced by a
 * fixed value held in NowOverride.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <vector>

namespace engine {

namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar (H. Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so the leap day comes last: January and February belong to the
  // year before. 2024-02-29 becomes year 2023, doy 365, doe 8765 and finally day 19782.
  y -= m <= 2;
  // Division truncates toward zero; subtracting 399 first makes it round down for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Yields the days before the month, counted from March: 0 for March, 31 for April, 61 for May.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based year. Day 19782 gives era 5, doe 8765,
// yoe 23, doy 365 and mp 11, hence day 29 of month 2; the year then goes from 2023 to 2024 because
// the month is January or February.
void CivilFromDays(int64_t z, int* year, int* month, int* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  *year = static_cast<int>(y + (m <= 2));
  *month = static_cast<int>(m);
  *day = static_cast<int>(d);
}

constexpr int64_t kEpochDays = 719162;  // 0001-01-01 .. 1970-01-01
// Adds the whole last day, then steps back one tick.
constexpr int64_t kMaxTicks = (DaysFromCivil(9999, 12, 31) + kEpochDays + 1) * DateTime::TicksPerDay - 1;

std::optional<DateTime>& NowOverride() {
  static std::optional<DateTime> now;
  return now;
}

// tm counts years from 1900 and months from 0. A leap second, 60, is held at 59, since FromParts
// would refuse it.
DateTime FromTm(const std::tm& t, int ms) {
  return DateTime::FromParts(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                             t.tm_sec > 59 ? 59 : t.tm_sec, ms)
      .value_or(DateTime());
}

// Splits text into runs of digits and the single separators between them.
struct Scan {
  std::vector<std::string_view> numbers;
  std::vector<char> seps;  // seps[i] follows numbers[i]
};

// On success there is exactly one separator fewer than numbers, which the indexing in ParseGeneral
// relies on. Any non-digit counts as a separator here; which ones are allowed where is decided
// there.
bool ScanText(std::string_view s, Scan* out) {
  size_t i = 0;
  while (i < s.size()) {
    const size_t start = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    // Refuses a leading separator, two in a row, and runs over nine digits; nine still fit the int
    // that ToInt builds.
    if (i == start || i - start > 9) return false;
    out->numbers.push_back(s.substr(start, i - start));
    if (i < s.size()) {
      out->seps.push_back(s[i]);
      ++i;
      if (i == s.size()) return false;  // trailing separator
    }
  }
  return !out->numbers.empty();
}

int ToInt(std::string_view digits) {
  int v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

}  // namespace

// 2000 and 2024 are leap years, 1900 is not.
bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  // DaysFromCivil counts from 1970; the shift makes 0001-01-01 day 0.
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kEpochDays;
  const int64_t ms = ((hour * 60 + minute) * 60 + second) * 1000LL + millisecond;
  return DateTime(days * TicksPerDay + ms * TicksPerMillisecond);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::Now() {
  if (NowOverride()) return *NowOverride();
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  // Taken from the same clock reading as the seconds, so the two belong together. Before 1970 the
  // remainder can be negative and is replaced by 0 below.
  const int ms = static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm local{};
  localtime_r(&t, &local);
  return FromTm(local, ms < 0 ? 0 : ms);
}

// An empty optional brings the system clock back.
void DateTime::SetNowForTests(std::optional<DateTime> now) { NowOverride() = now; }

std::optional<DateTime> DateTime::LocalFromUnixMs(double ms) {
  if (!std::isfinite(ms)) return std::nullopt;
  // The local clock reading at the epoch serves as the base, so the result carries the zone offset
  // of that moment, not the one in force at ms. With an offset of eight hours, 1000 ms gives
  // 1970-01-01 08:00:01.
  const std::time_t epoch = 0;
  std::tm local{};
  localtime_r(&epoch, &local);
  const DateTime base = FromTm(local, 0);
  const double ticks = static_cast<double>(base.ticks_) + ms * static_cast<double>(TicksPerMillisecond);
  if (ticks < 0 || ticks > static_cast<double>(kMaxTicks)) return std::nullopt;
  return DateTime(static_cast<int64_t>(ticks));
}

void DateTime::Civil(int* y, int* m, int* d) const { CivilFromDays(ticks_ / TicksPerDay - kEpochDays, y, m, d); }

int DateTime::Year() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return y;
}

int DateTime::Month() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return m;
}

int DateTime::Day() const {
  int y, m, d;
  Civil(&y, &m, &d);
  return d;
}

DateTime DateTime::AddMilliseconds(double ms) const {
  const double ticks = static_cast<double>(ticks_) + std::round(ms * static_cast<double>(TicksPerMillisecond));
  // Written as a negation so that NaN ends here too, before the cast to an integer. Results past
  // either end are clamped rather than refused.
  if (!(ticks >= 0)) return DateTime();
  if (ticks > static_cast<double>(kMaxTicks)) return MaxValue();
  return DateTime(static_cast<int64_t>(ticks));
}

std::string DateTime::ToGeneral() const { return Format("yyyy/M/d H:mm:ss"); }

std::optional<DateTime> DateTime::ParseGeneral(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
    text.remove_suffix(1);
  }
  Scan s;
  if (!ScanText(text, &s)) return std::nullopt;
  const size_t n = s.numbers.size();
  // Three numbers are a date alone; five add hour and minute, six the second, seven a fraction.
  // Four would be an hour without minutes.
  if (n != 3 && n != 5 && n != 6 && n != 7) return std::nullopt;
  int y, mo, d;
  if (s.numbers[0].size() == 4) {  // year first: general or ISO
    const char ds = s.seps[0];
    if ((ds != '/' && ds != '-') || s.seps[1] != ds) return std::nullopt;
    y = ToInt(s.numbers[0]);
    mo = ToInt(s.numbers[1]);
    d = ToInt(s.numbers[2]);
  } else if (s.numbers[2].size() == 4 && s.seps[0] == '/' && s.seps[1] == '/') {  // invariant month first
    mo = ToInt(s.numbers[0]);
    d = ToInt(s.numbers[1]);
    y = ToInt(s.numbers[2]);
  } else {
    return std::nullopt;
  }
  if (s.numbers[1].size() > 2 || s.numbers[0].size() > 4 || s.numbers[2].size() > 4) return std::nullopt;
  int h = 0, mi = 0, se = 0, ms = 0;
  if (n >= 5) {
    // seps[2] stands between the date and the hour: 2024/2/29 7:05:09 scans to six numbers with
    // the separators slash, slash, space, colon, colon.
    if (s.seps[2] != ' ' && s.seps[2] != 'T') return std::nullopt;
    if (s.seps[3] != ':' || (n >= 6 && s.seps[4] != ':')) return std::nullopt;
    for (size_t i = 3; i < std::min<size_t>(n, 6); ++i) {
      if (s.numbers[i].size() > 2) return std::nullopt;
    }
    h = ToInt(s.numbers[3]);
    mi = ToInt(s.numbers[4]);
    if (n >= 6) se = ToInt(s.numbers[5]);
    if (n == 7) {
      if (s.seps[5] != '.' && s.seps[5] != ',') return std::nullopt;
      std::string_view f = s.numbers[6];
      // Digits past the third are cut, not rounded, and short fractions are padded: 5 becomes 500,
      // 12 becomes 120, 1234567 becomes 123.
      if (f.size() > 3) f = f.substr(0, 3);
      ms = ToInt(f);
      for (size_t k = f.size(); k < 3; ++k) ms *= 10;
    }
  }
  // Field ranges are judged here, so 2023-02-29 or hour 24 comes back empty.
  return FromParts(y, mo, d, h, mi, se, ms);
}

std::string DateTime::Format(std::string_view pattern) const {
  int y, mo, d;
  Civil(&y, &mo, &d);
  std::string out;
  char buf[16];
  auto put = [&](const char* fmt, int v) {
    std::snprintf(buf, sizeof buf, fmt, v);
    out += buf;
  };
  for (size_t i = 0; i < pattern.size();) {
    // substr shortens itself at the end of the pattern, so a longer token simply fails to match
    // there.
    auto starts = [&](std::string_view tok) { return pattern.substr(i, tok.size()) == tok; };
    // Longer tokens must be tested before their prefixes, or MM would print the month twice. Other
    // characters are copied as they are; there is no escape, so a literal d, s, m, M or H cannot
    // be written.
    if (starts("yyyy")) { put("%04d", y); i += 4; }
    else if (starts("MM")) { put("%02d", mo); i += 2; }
    else if (starts("M")) { put("%d", mo); i += 1; }
    else if (starts("dd")) { put("%02d", d); i += 2; }
    else if (starts("d")) { put("%d", d); i += 1; }
    else if (starts("HH")) { put("%02d", Hour()); i += 2; }
    else if (starts("H")) { put("%d", Hour()); i += 1; }
    else if (starts("mm")) { put("%02d", Minute()); i += 2; }
    else if (starts("m")) { put("%d", Minute()); i += 1; }
    else if (starts("ss")) { put("%02d", Second()); i += 2; }
    else if (starts("s")) { put("%d", Second()); i += 1; }
    else if (starts("fff")) { put("%03d", Millisecond()); i += 3; }
    else { out += pattern[i]; i += 1; }
  }
  return out;
}

}  // namespace engine
