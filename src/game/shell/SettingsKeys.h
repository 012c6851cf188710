#pragma once

#include <string_view>

namespace game {

// The stored settings the game reads: the time-stamp host, the red-packet wallet, the classic scores
// and the per-day play seconds. Anything else in the settings file is not the game's.
class SettingsKeys {
 public:
  static bool Known(std::string_view key);
};

}  // namespace game
