/*
 * Formats the game clock's date and turns Unix milliseconds into local time.
 */
#include "game/shell/TimeExtension.h"

#include "engine/core/Log.h"
#include "game/boot/GameClock.h"

namespace game {

std::string TimeExtension::GetToday() { return GameClock::GetGameTime().Format("yyyy-MM-dd"); }

std::optional<engine::DateTime> TimeExtension::ConvertIntDateTime_millisecond(double d) {
  const std::optional<engine::DateTime> base = engine::DateTime::LocalFromUnixMs(0);
  // This base is only logged; the result below is computed from d alone.
  if (base) engine::Log::Info(base->ToGeneral());
  return engine::DateTime::LocalFromUnixMs(d);
}

}  // namespace game
