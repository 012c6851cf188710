#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace game {

class TimeExtension {
 public:
  // The game clock's date as "yyyy-MM-dd" (the device's date until the server time is known).
  static std::string GetToday();
  // Local time of 1970-01-01 00:00 (the zone's offset at that moment) plus d milliseconds; logs that
  // base. Nothing when the result is not a representable date.
  static std::optional<engine::DateTime> ConvertIntDateTime_millisecond(double d);
};

}  // namespace game
