#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A wall-clock date-time in the device's zone, counted in 100-ns ticks from 0001-01-01 00:00:00 (the
// default value). Only valid dates between year 1 and year 9999 can be made, so nothing built from
// outside text can overflow.
class DateTime {
 public:
  static constexpr int64_t TicksPerMillisecond = 10000;
  static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr int64_t TicksPerDay = 86400 * TicksPerSecond;

  DateTime() = default;

  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int millisecond = 0);
  static std::optional<DateTime> FromTicks(int64_t ticks);
  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue();

  // The device's local date and time; tests may pin it.
  static DateTime Now();
  static void SetNowForTests(std::optional<DateTime> now);

  // The local time of 1970-01-01 00:00 UTC (the zone's offset at that moment) plus ms milliseconds;
  // nothing when the result would leave the representable range.
  static std::optional<DateTime> LocalFromUnixMs(double ms);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks_; }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double SecondsSince(const DateTime& earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(TicksPerSecond);
  }
  // Clamped to the representable range.
  DateTime AddMilliseconds(double ms) const;
  DateTime AddSeconds(double s) const { return AddMilliseconds(s * 1000.0); }
  DateTime AddDays(double d) const { return AddMilliseconds(d * 86400000.0); }

  // The game's one general form, "yyyy/M/d H:mm:ss": culture-independent, and ParseGeneral reads it back.
  std::string ToGeneral() const;
  // Reads the general form, ISO "yyyy-MM-dd[ T]HH:mm:ss[.fff]" (or a bare date) and the invariant
  // "MM/dd/yyyy HH:mm:ss". Never throws: anything else, or an impossible date, gives nothing.
  static std::optional<DateTime> ParseGeneral(std::string_view text);

  // Tokens: yyyy, MM, M, dd, d, HH, H, mm, m, ss, s, fff; every other character is copied.
  std::string Format(std::string_view pattern) const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  void Civil(int* y, int* m, int* d) const;

  int64_t ticks_ = 0;
};

}  // namespace engine
