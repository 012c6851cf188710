/*
 * Keeps handler lists by event id in one hub and delivers messages to them. Register creates an
 * id's entry; Broadcast then runs its handlers at once or, while caching is on, queues the message
 * until SetCache turns caching off and replays the queue in order.
 */
#include "game/shell/EventSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {
std::string WithId(const char* pattern, int id) {
  std::string s(pattern);
  const auto at = s.find("{0}");
  if (at != std::string::npos) s.replace(at, 3, std::to_string(id));
  return s;
}

void Run(const std::vector<EventHandler>& handlers, const std::any& msg) {
  // A handler may register or cancel others while the broadcast runs.
  const std::vector<EventHandler> copy = handlers;
  // Working from the copy, a handler cancelled meanwhile still gets this message, and one added
  // meanwhile waits for the next.
  for (const auto& h : copy) {
    if (h) h.fn()(msg);
  }
}
}  // namespace

// The hub has nothing for a scene to set: the static calls make it on first use, on purpose.
EventSystem* EventSystem::Hub() { return Create(); }

void EventSystem::Register(int id, const EventHandler& onCallback) {
  if (!onCallback) {
    engine::Log::Error(WithId(LOG_CALLBACK_NULL, id));
    return;
  }
  auto& cbs = Hub()->events[id].callback;
  // Removing before appending moves a repeated handler to the end: A, B, C with A registered again
  // runs as B, C, A.
  std::erase_if(cbs, [&](const EventHandler& h) { return h.key() == onCallback.key(); });
  cbs.push_back(onCallback);
}

void EventSystem::Cancel(int id, const EventHandler& onCallback) {
  if (!onCallback) {
    engine::Log::Error(WithId(LOG_CALLBACK_NULL, id));
    return;
  }
  auto& ev = Hub()->events;
  auto it = ev.find(id);
  if (it == ev.end()) return;
  std::erase_if(it->second.callback, [&](const EventHandler& h) { return h.key() == onCallback.key(); });
}

void EventSystem::Broadcast(int id, const std::any& msg) {
  // The observer is told even when the id is unknown or the message is only queued; the later
  // replay goes straight to Run and does not tell it again.
  if (onBroadcastEvent) onBroadcastEvent(id, msg);
  auto& ev = Hub()->events;
  auto it = ev.find(id);
  if (it == ev.end()) {
    engine::Log::Error(WithId(LOG_GET, id));
    return;
  }
  if (it->second.isCache) {
    it->second.cacheQueue.push(msg);
    return;
  }
  Run(it->second.callback, msg);
}

bool EventSystem::HasEvent(int id) { return Hub()->events.count(id) != 0; }

void EventSystem::Clear(int id) {
  auto& ev = Hub()->events;
  auto it = ev.find(id);
  if (it != ev.end()) it->second.callback.clear();
}

void EventSystem::SetCache(int id, bool isCache) {
  EventObject& e = Hub()->events[id];
  e.isCache = isCache;
  if (isCache) return;
  while (!e.cacheQueue.empty()) {
    std::any msg = std::move(e.cacheQueue.front());
    // Taken off the queue before its handlers run, so a handler that calls SetCache itself cannot
    // deliver the same message twice.
    e.cacheQueue.pop();
    Run(e.callback, msg);
  }
}

}  // namespace game
