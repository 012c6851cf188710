#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class Sequence;
class TweenSystem;
class Transform;
class CanvasGroup;
using TweenRef = std::shared_ptr<Tween>;
using TweenCallback = std::function<void()>;

// Restart: every loop runs start → end. Yoyo: odd loops run back, each direction is one loop.
// Incremental: each loop carries on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// A timed change of something. Handed out as a shared pointer, so a handle stays safe to call after the
// tween has finished or was killed (it then reads as inactive and ignores commands).
//
// The timeline is [delay][loop 0][loop 1]...; the state at a time is computed from that time alone, and
// callbacks fire when the time crosses their point. Start values are read when the delay has passed.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings; they take effect if made before the tween starts (the same frame it was created).
  TweenRef SetDelay(float seconds);
  TweenRef SetEase(Ease ease);
  // loops: how many runs; -1 runs forever.
  TweenRef SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the start value.
  TweenRef SetRelative(bool relative = true);
  // true: advance on real time, ignoring the time scale.
  TweenRef SetUpdate(bool realTime);
  // false: a finished tween stays (paused at its end) so it can be restarted or played backwards.
  TweenRef SetAutoKill(bool autoKill);
  // The tween dies silently with target; KillAll(target) finds it.
  TweenRef SetTarget(const Object* target);
  // Play from the given value to the current one (the target jumps there at once).
  virtual TweenRef From(bool relative = false);

  TweenRef OnStart(TweenCallback fn);         // once, when the delay has passed
  TweenRef OnStepComplete(TweenCallback fn);  // at the end of every loop
  TweenRef OnComplete(TweenCallback fn);      // when the last loop ends
  TweenRef OnKill(TweenCallback fn);          // whenever the tween goes away, after OnComplete
  TweenRef OnUpdate(TweenCallback fn);        // every advance while running

  void Pause();
  void Play();
  void PlayForward();
  void PlayBackwards();  // towards the start; stops there
  void Restart(bool includeDelay = true);
  // Removes the tween. complete: jump to the end first, with its callbacks.
  void Kill(bool complete = false);

  bool IsActive() const { return active_; }
  bool IsPlaying() const { return active_ && playing_ && !completed_; }
  bool IsComplete() const { return completed_; }
  bool IsBackwards() const { return backwards_; }
  float duration() const { return duration_; }
  float delay() const { return delay_; }
  int loops() const { return loops_; }
  LoopType loopType() const { return loopType_; }
  Ease ease() const { return ease_; }
  bool isRelative() const { return relative_; }
  bool usesRealTime() const { return realTime_; }
  // Time on the timeline, delay included.
  double elapsed() const { return elapsed_; }
  int completedLoops() const { return stepsDone_; }
  const Object* target() const { return target_; }
  // Delay plus every loop; infinite for endless loops.
  double FullDuration() const;

  // The transform this tween only turns or scales, when that is all it does (no per-frame or per-loop
  // callback): while nobody can see that transform, moving its time on alone shows the same later on.
  virtual const Transform* OnlyTurnsOrScales() const { return nullptr; }

  // Snap distance for time comparisons: far below a frame, above the float rounding of summed frame times.
  static constexpr double kTimeEpsilon = 1e-5;

 protected:
  Tween(float duration, Ease defaultEase);

  // Reads start values; runs once when the delay has passed.
  virtual void Startup() {}
  // Shows loop `loop` at `position` seconds into it. The default eases and calls Evaluate.
  virtual void ApplyLoop(int loop, double position);
  // eased: 0..1 progress of this loop; incrementalLoops: whole changes to add (Incremental loops).
  virtual void Evaluate(float eased, int incrementalLoops) {}
  // Shows the start values again (Restart, and a sequence replaying its items).
  virtual void ShowStart() { Evaluate(0.0f, 0); }
  // Drops everything the tween holds (callbacks may hold the tween itself).
  virtual void Release();
  virtual void OnDied() {}

  void BindTarget(const Object* target) {
    target_ = target;
    life_ = target ? target->Life() : nullptr;
  }
  bool TargetDead() const { return life_ && !life_->alive; }
  bool HasFrameCallbacks() const { return onStepComplete_ || onUpdate_; }
  TweenRef Self() { return shared_from_this(); }

  float duration_ = 0;
  float delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool relative_ = false;
  bool started_ = false;
  bool firing_ = true;  // whether the Goto under way runs callbacks
  double invDuration_ = 0;  // 1 / duration once started: the per-frame path multiplies

 private:
  friend class Sequence;
  friend class TweenSystem;

  // Moves the tween to timeline time t; fire = run callbacks for what is crossed.
  void Goto(double t, bool fire);
  // Back to timeline time `at` without callbacks; -1 marks "not reached yet" inside a sequence.
  void Rewind(double at);
  // Top-level advance by one frame's time.
  void Tick(float dt);
  // Inactive from now on; OnKill when asked.
  void Die(bool runOnKill);
  void Fire(TweenCallback& fn);

  double elapsed_ = 0;
  int stepsDone_ = 0;
  int addedFrame_ = -1;
  bool active_ = true;
  bool playing_ = true;
  bool completed_ = false;
  bool backwards_ = false;
  bool realTime_ = false;
  bool autoKill_ = true;
  bool nested_ = false;  // owned and driven by a sequence
  const Object* target_ = nullptr;
  std::shared_ptr<ObjectLife> life_;
  const CanvasGroup* hider_ = nullptr;  // the closed panel's group last found over an endless loop
  uint64_t hiderEpoch_ = 0;             // the change epoch it was found at
  TweenCallback onStart_, onStepComplete_, onComplete_, onKill_, onUpdate_;
};

}  // namespace engine
