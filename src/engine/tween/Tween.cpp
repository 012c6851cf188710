/*
 * Runs a tween through its life on one clock, elapsed_, which counts the delay and all loops
 * together. Tick moves the clock by the frame time and calls Goto, which starts the tween once the
 * delay is over, turns the time into a loop and a position for ApplyLoop, and runs the callbacks.
 * A callback may kill the tween, so active_ is checked again before work goes on. Die ends it for
 * good; the playback calls then do nothing.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

Tween::Tween(float duration, Ease defaultEase) : duration_(std::max(0.0f, duration)), ease_(defaultEase) {}

TweenRef Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return Self();
}

TweenRef Tween::SetEase(Ease ease) {
  ease_ = ease;
  return Self();
}

TweenRef Tween::SetLoops(int loops, LoopType type) {
  // Any negative count is stored as -1 for endless, and 0 becomes one loop.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return Self();
}

TweenRef Tween::SetRelative(bool relative) {
  relative_ = relative;
  return Self();
}

TweenRef Tween::SetUpdate(bool realTime) {
  realTime_ = realTime;
  return Self();
}

TweenRef Tween::SetAutoKill(bool autoKill) {
  autoKill_ = autoKill;
  return Self();
}

TweenRef Tween::SetTarget(const Object* target) {
  BindTarget(target);
  return Self();
}

TweenRef Tween::From(bool) {
  Log::Warn("Tween: this kind of tween cannot play from a value; From ignored");
  return Self();
}

TweenRef Tween::OnStart(TweenCallback fn) {
  onStart_ = std::move(fn);
  return Self();
}

TweenRef Tween::OnStepComplete(TweenCallback fn) {
  onStepComplete_ = std::move(fn);
  return Self();
}

TweenRef Tween::OnComplete(TweenCallback fn) {
  onComplete_ = std::move(fn);
  return Self();
}

TweenRef Tween::OnKill(TweenCallback fn) {
  onKill_ = std::move(fn);
  return Self();
}

TweenRef Tween::OnUpdate(TweenCallback fn) {
  onUpdate_ = std::move(fn);
  return Self();
}

double Tween::FullDuration() const {
  // A zero-length tween has nothing to repeat: endless loops of it run once.
  if (loops_ < 0 && duration_ > 0) return std::numeric_limits<double>::infinity();
  // A delay of 1 and three loops of 2 give 7.
  return delay_ + static_cast<double>(duration_) * std::max(1, loops_);
}

void Tween::Pause() { playing_ = false; }

void Tween::Play() {
  if (active_) playing_ = true;
}

void Tween::PlayForward() {
  if (!active_) return;
  backwards_ = false;
  playing_ = true;
}

void Tween::PlayBackwards() {
  if (!active_) return;
  backwards_ = true;
  playing_ = true;
}

void Tween::Restart(bool includeDelay) {
  if (!active_) return;
  completed_ = false;
  backwards_ = false;
  playing_ = true;
  // Without the delay the clock starts at delay_, so the first loop begins at once.
  Rewind(includeDelay ? 0.0 : delay_);
}

void Tween::Rewind(double at) {
  // started_ stays set, so a replay keeps the recorded start and does not run Startup or onStart_
  // again.
  if (started_) ShowStart();
  elapsed_ = at;
  stepsDone_ = 0;
  completed_ = false;
}

void Tween::Kill(bool complete) {
  if (!active_) return;
  if (complete && !completed_ && !TargetDead()) {
    if (std::isfinite(FullDuration())) {
      Goto(FullDuration(), true);
    } else {
      // Endless: finish the loop under way.
      if (!started_) Goto(delay_, true);
      if (active_) {
        // stepsDone_ is also the index of the loop under way: after three finished loops this
        // shows the end of the fourth.
        ApplyLoop(stepsDone_, duration_);
        completed_ = true;
        Fire(onComplete_);
      }
    }
    if (!active_) return;  // a callback killed it already
  }
  // The target is checked again, as a completion callback may have destroyed it.
  Die(!TargetDead());
}

void Tween::Die(bool runOnKill) {
  if (!active_) return;
  // Cleared first, so a Kill from inside OnDied or the onKill callback returns at once.
  active_ = false;
  playing_ = false;
  OnDied();
  if (runOnKill && onKill_) {
    // Moved out before the call, so the function outlives a change to onKill_ made while it runs.
    TweenCallback fn = std::move(onKill_);
    onKill_ = nullptr;
    fn();
  }
}

void Tween::Release() {
  onStart_ = nullptr;
  onStepComplete_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  onUpdate_ = nullptr;
}

void Tween::Fire(TweenCallback& fn) {
  if (fn) fn();
}

void Tween::ApplyLoop(int loop, double position) {
  float f = duration_ > 0 ? static_cast<float>(position * invDuration_) : 1.0f;
  // The flip comes before the easing, so an odd loop retraces the same curve: a quarter of the way
  // in, it shows 0.75.
  if (loopType_ == LoopType::Yoyo && (loop & 1)) f = 1.0f - f;
  Evaluate(EaseValue(ease_, f), loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::Goto(double t, bool fire) {
  if (!active_) return;
  if (TargetDead()) {
    Die(false);
    return;
  }
  firing_ = fire;
  const double full = FullDuration();
  t = std::clamp(t, 0.0, full);
  elapsed_ = t;
  if (!started_) {
    // During the delay nothing is read or written; the epsilon keeps rounding from costing an
    // extra frame.
    if (t + kTimeEpsilon < delay_) return;
    started_ = true;
    Startup();
    // Worked out after Startup, so a duration_ changed there still counts.
    invDuration_ = duration_ > 0 ? 1.0 / duration_ : 0.0;
    if (fire) Fire(onStart_);
    if (!active_) return;
  }

  const double run = std::max(0.0, t - delay_);
  const double d = duration_;
  int loop = 0;
  double pos = 0;
  int done = 0;
  // The end needs its own case. For three loops of 2 at time 6 the division below would give loop
  // 3 at position 0, while the last state is loop 2 at position 2.
  const bool atEnd = std::isfinite(full) && t + kTimeEpsilon >= full;
  if (atEnd) {
    done = std::max(1, loops_);
    loop = done - 1;
    pos = d;
  } else if (d > 0) {
    // With delay 1, duration 2 and t = 6, run is 5: loop 2, position 1, two loops done.
    loop = static_cast<int>(std::floor((run + kTimeEpsilon) * invDuration_));
    pos = std::max(0.0, run - loop * d);
    done = loop;
  }

  // Each loop crossed shows its end before its callback, so a callback sees the loop's final state.
  while (stepsDone_ < done) {
    ApplyLoop(stepsDone_, d);
    ++stepsDone_;
    if (fire) Fire(onStepComplete_);
    if (!active_) return;
  }
  // Moving back lowers the count without step callbacks, so those loops report again when next
  // crossed.
  stepsDone_ = done;
  ApplyLoop(loop, pos);
  if (fire && onUpdate_) {
    Fire(onUpdate_);
    if (!active_) return;
  }
  if (!atEnd) {
    completed_ = false;
  } else if (!completed_) {
    // Set before the callback, so a Restart inside it can clear the flag and Tick then neither
    // kills nor stops the tween.
    completed_ = true;
    if (fire) Fire(onComplete_);
  }
}

void Tween::Tick(float dt) {
  if (!active_) return;
  if (TargetDead()) {
    Die(false);
    return;
  }
  if (!playing_) return;
  if (backwards_) {
    Goto(elapsed_ - dt, true);
    // Playing backwards ends in a pause at 0, even with autoKill_ set, so the tween can be played
    // forward again.
    if (active_ && elapsed_ <= 0) playing_ = false;
    return;
  }
  Goto(elapsed_ + dt, true);
  if (active_ && completed_) {
    if (autoKill_) {
      Die(true);
    } else {
      playing_ = false;
    }
  }
}

}  // namespace engine
