#pragma once

#include "engine/compat/Coroutine.h"
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, Realtime, EndOfFrame, Until, Routine };
  Kind kind = Kind::None;
  double until = 0;               // Seconds: game time; Realtime: real time
  int frame = 0;                  // the first frame in which the routine may resume
  std::function<bool()> predicate;
  uint32_t other = 0;             // Routine: the id waited for
};

// A C++20 coroutine run by the routine scheduler: `Routine Fly() { co_await WaitSeconds(0.1f); }`.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  Handle handle() const { return h_; }
  bool valid() const { return static_cast<bool>(h_); }
  Handle Release() { return std::exchange(h_, {}); }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Identifies one started routine; 0 is "none".
struct RoutineHandle {
  uint32_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
void SetWait(RoutineWait& w, RoutineWait::Kind kind, double seconds);
}

template <RoutineWait::Kind K>
struct BasicWait {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(h.promise().wait, K, seconds); }
  void await_resume() const noexcept {}
};

// Resumes in the first frame whose game time is at least this many seconds later.
struct WaitSeconds : BasicWait<RoutineWait::Kind::Seconds> {
  explicit WaitSeconds(float s) { seconds = s; }
};
// The same on real time, unaffected by the time scale.
struct WaitRealtime : BasicWait<RoutineWait::Kind::Realtime> {
  explicit WaitRealtime(float s) { seconds = s; }
};
struct NextFrame : BasicWait<RoutineWait::Kind::NextFrame> {};
// Resumes after this frame has been rendered.
struct EndOfFrame : BasicWait<RoutineWait::Kind::EndOfFrame> {};

struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate && predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until another routine has finished or was stopped.
struct WaitRoutine {
  RoutineHandle other;
  bool await_ready() const;
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
