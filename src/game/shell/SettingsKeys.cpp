#include "game/shell/SettingsKeys.h"

#include "engine/app/WindowPlacement.h"
#include "engine/resources/Lang.h"
#include "game/shell/ReckonTime.h"

namespace game {

bool SettingsKeys::Known(std::string_view key) {
  for (std::string_view k : {"TimeEndpoint", "sum", "isLook", "classicScore", "classicBest", "classicScoreUndo"}) {
    if (key == k) return true;
  }
  if (engine::WindowPlacement::OwnsPrefsKey(key) || engine::Lang::OwnsPrefsKey(key)) return true;
  // "<yyyy-MM-dd>" + the per-day suffix, as ReckonTime names them.
  const std::string suffix = ReckonTime::KeyOf("");
  if (key.size() != 10 + suffix.size() || key.substr(10) != suffix) return false;
  for (size_t i = 0; i < 10; ++i) {
    const char c = key[i];
    if (i == 4 || i == 7 ? c != '-' : c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace game
