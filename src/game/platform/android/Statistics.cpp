#include "game/platform/android/Statistics.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/data/PlayerInfo.h"
#include "game/platform/android/AdControl.h"

namespace game {

namespace {

// Ties an event name to its PlayerInfo member, so one loop can serve all the flags.
struct FirstTimeFlag {
  std::string_view name;
  bool PlayerInfo::*field;
  bool sendsEvent;
};

constexpr std::array<FirstTimeFlag, 10> kFlags = {{
    {"omnipotent_p", &PlayerInfo::omnipotent_p, true},
    {"iron_p", &PlayerInfo::iron_p, false},  // the heavy ball reports only its every-time event
    {"box_p", &PlayerInfo::box_p, true},
    {"extra3box_p", &PlayerInfo::extra3box_p, true},
    {"extra6box_p", &PlayerInfo::extra6box_p, true},
    {"withdrawp", &PlayerInfo::withdrawp, true},
    {"luckyp", &PlayerInfo::luckyp, true},
    {"hbyp", &PlayerInfo::hbyp, true},
    {"daily_p", &PlayerInfo::daily_p, true},
    {"hby_doublep", &PlayerInfo::hby_doublep, true},
}};

}  // namespace

void Statistics::Connect() {
  GameData::Instance().sendEvent = [](const std::string& id, const std::string& value) {
    // An event without a value uses the one-argument SendEvent instead of passing an empty text.
    if (value.empty()) {
      AdControl::Instance().SendEvent(id);
    } else {
      AdControl::Instance().SendEvent(id, value);
    }
  };
}

bool Statistics::SendFirst(std::string_view flag) {
  for (const FirstTimeFlag& f : kFlags) {
    if (f.name != flag) continue;
    GameData& data = GameData::Instance();
    if (!data.ClearFirstTimeFlag(f.field)) return false;
    if (f.sendsEvent) AdControl::Instance().SendEvent(std::string(flag));
    return true;
  }
  engine::Log::Error("unknown first-time flag " + std::string(flag));
  return false;
}

void Statistics::SendEvery(std::string_view event) { AdControl::Instance().SendEvent(std::string(event)); }

void Statistics::SendFirstAndEvery(std::string_view flag, std::string_view event) {
  // The first use sends both events, later uses only the second.
  SendFirst(flag);
  SendEvery(event);
}

}  // namespace game
