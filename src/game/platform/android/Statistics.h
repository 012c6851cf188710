#pragma once

#include <string>
#include <string_view>

namespace game {

// Statistics events as every screen sends them. An event named like one of the record's first-time
// flags ("withdrawp", "daily_p", …) goes out once ever; its every-time partner ("withdrawu") on each use.
class Statistics {
 public:
  // From now on GameData's own events (grade, level) go out through the ad control.
  static void Connect();
  // When the saved flag `flag` is still set: clear it, save, send the event of the same name
  // ("iron_p" is only cleared). Returns whether the flag was still set.
  static bool SendFirst(std::string_view flag);
  static void SendEvery(std::string_view event);
  static void SendFirstAndEvery(std::string_view flag, std::string_view event);
};

}  // namespace game
