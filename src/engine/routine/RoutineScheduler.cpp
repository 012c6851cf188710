/*
 * Owns the coroutine frames of started routines and resumes them in two passes, one for ordinary
 * waits and one for end-of-frame waits. Start and the passes go through Step, which clears the old
 * wait, resumes the body and lets its next co_await record a new one. Stopping or finishing only
 * marks an entry dead; Sweep destroys the frame and erases the entry after the pass, so indices
 * hold while bodies run.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
  for (auto& e : entries_) {
    if (e.h) e.h.destroy();
    e.h = {};
  }
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  const uint32_t id = nextId_++;
  // Id 0 means "none", so the counter skips it when it wraps round.
  if (nextId_ == 0) nextId_ = 1;
  entries_.push_back({id, Ref<Component>(owner), owner, routine.Release(), false});
  // The body runs now, up to its first wait.
  Step(entries_.size() - 1);
  // The caller gets an empty handle if the body already finished or was stopped in its first step,
  // or if the owner is not alive.
  const bool running = IsRunning({id});
  return running ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Step(size_t index) {
  Routine::Handle h = entries_[index].h;
  const uint32_t id = entries_[index].id;
  h.promise().wait = {};
  h.resume();  // may start or stop routines: entries_ can grow, so look the entry up again
  auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
  if (it == entries_.end()) return;
  if (h.done()) it->dead = true;
}

void RoutineScheduler::Stop(RoutineHandle h) {
  if (!h) return;
  // The frame is not destroyed here because a routine may stop itself, and destroying a coroutine
  // that is executing is undefined behaviour.
  for (auto& e : entries_) {
    if (e.id == h.id) e.dead = true;
  }
}

void RoutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e.ownerKey == owner) e.dead = true;
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
  if (!h) return false;
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == h.id && !e.dead && e.owner; });
}

// Unlike IsRunning, this still counts a routine whose owner has died until a pass marks it dead.
size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
  const RoutineWait& w = e.h.promise().wait;
  using K = RoutineWait::Kind;
  if (endOfFrame) return w.kind == K::EndOfFrame && Time::frameCount() >= w.frame;
  if (w.kind == K::EndOfFrame) return false;
  // A wait begun in frame 10 has w.frame 11, so it cannot resume in frame 10 even if its time or
  // condition is already met.
  if (Time::frameCount() < w.frame) return false;
  switch (w.kind) {
    case K::None:
    case K::NextFrame: return true;
    case K::Seconds: return Time::timeAsDouble() + 1e-9 >= w.until;
    case K::Realtime: return Time::realtimeAsDouble() + 1e-9 >= w.until;
    case K::Until: return !w.predicate || w.predicate();
    // A stopped or swept routine is not running either, so its waiters go on as if it had
    // finished.
    case K::Routine: return !IsRunning({w.other});
    case K::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::ResumePass(bool endOfFrame) {
  inEndOfFrame_ = endOfFrame;
  // Routines started during this pass have run already; they wait for the next one.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (entries_[i].dead) continue;
    if (!entries_[i].owner) {
      entries_[i].dead = true;
      continue;
    }
    if (!Ready(entries_[i], endOfFrame)) continue;
    Step(i);
  }
  inEndOfFrame_ = false;
  Sweep();
}

void RoutineScheduler::ResumeFrame() { ResumePass(false); }

void RoutineScheduler::ResumeEndOfFrame() { ResumePass(true); }

void RoutineScheduler::Sweep() {
  for (auto& e : entries_) {
    if (e.dead && e.h) {
      e.h.destroy();
      e.h = {};
    }
  }
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace engine
