/*
 * Fills in the wait record in a suspended routine's promise, which the scheduler polls to decide
 * when to resume it.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

// The exception is logged and goes no further, so the coroutine ends at its final suspend and
// counts as done.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine failed: ") + e.what());
  } catch (...) {
    Log::Error("routine failed");
  }
  wait = {};
}

namespace detail {
void SetWait(RoutineWait& w, RoutineWait::Kind kind, double seconds) {
  w = {};
  w.kind = kind;
  // Even a zero-second wait gives up the current frame; only EndOfFrame, below, may resume within
  // it.
  w.frame = Time::frameCount() + 1;
  if (kind == RoutineWait::Kind::Seconds) w.until = Time::timeAsDouble() + seconds;
  if (kind == RoutineWait::Kind::Realtime) w.until = Time::realtimeAsDouble() + seconds;
  if (kind == RoutineWait::Kind::EndOfFrame) w.frame = Time::frameCount();
}
}  // namespace detail

void WaitUntil::await_suspend(Routine::Handle h) const {
  detail::SetWait(h.promise().wait, RoutineWait::Kind::Until, 0);
  // Must follow SetWait, which resets the whole record, predicate included.
  h.promise().wait.predicate = predicate;
}

bool WaitRoutine::await_ready() const { return !World::Get().routines().IsRunning(other); }

void WaitRoutine::await_suspend(Routine::Handle h) const {
  detail::SetWait(h.promise().wait, RoutineWait::Kind::Routine, 0);
  h.promise().wait.other = other.id;
}

}  // namespace engine
