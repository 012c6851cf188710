/*
 * Offers static calls over a single hub component, whose map holds the handlers, cache flag and
 * waiting messages of each event.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <queue>
#include <vector>

#include "game/shell/EventHandler.h"
#include "game/shell/MonoSingleton.h"

namespace game {

// The game's small message bus: handlers by event identifier, with optional buffering.
class EventSystem : public MonoSingleton<EventSystem> {
 public:
  struct EventObject {
    std::vector<EventHandler> callback;
    bool isCache = false;
    std::queue<std::any> cacheQueue;
  };

  static constexpr const char* LOG_CALLBACK_NULL = "Event callback {0} is null.";
  static constexpr const char* LOG_GET = "Can't find out event callback:{0}.";

  static void Register(int id, const EventHandler& onCallback);
  static void Cancel(int id, const EventHandler& onCallback);
  // Without a message the handlers receive an empty any, so one that reads a value must allow for
  // that.
  static void Broadcast(int id, const std::any& msg = {});
  static bool HasEvent(int id);
  // Drops the handlers only: the entry, its cache flag and its queued messages stay, and HasEvent
  // remains true.
  static void Clear(int id);
  static void SetCache(int id, bool isCache);

  // Sees every broadcast before its handlers.
  static inline std::function<void(int, const std::any&)> onBroadcastEvent;

  std::map<int, EventObject> events;

 private:
  static EventSystem* Hub();
};

}  // namespace game
