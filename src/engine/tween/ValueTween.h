#pragma once

#include "engine/tween/Tween.h"

namespace engine {

// A tween of one value (float or a vector) from its start to an end value. Subclasses say where the
// value lives; this class does the arithmetic, relative ends, From and incremental loops.
template <class T>
class ValueTween : public Tween {
 public:
  TweenRef From(bool relative = false) override {
    const T current = Read();
    start_ = relative ? current + end_ : end_;
    end_ = current;
    fromSet_ = true;
    Write(start_);
    return Self();
  }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  ValueTween(const T& end, float duration) : Tween(duration, Ease::OutQuad), end_(end) {}

  virtual T Read() const = 0;
  virtual void Write(const T& value) = 0;

  void Startup() override {
    if (!fromSet_) {
      start_ = Read();
      if (relative_) end_ = start_ + end_;
    }
    change_ = end_ - start_;
  }
  void Evaluate(float eased, int incrementalLoops) override {
    // The ends are written as given, so a finished tween lands exactly on its end value.
    if (incrementalLoops == 0 && eased == 1.0f) {
      Write(end_);
    } else if (incrementalLoops == 0 && eased == 0.0f) {
      Write(start_);
    } else {
      Write(start_ + change_ * (eased + static_cast<float>(incrementalLoops)));
    }
  }

  T start_{};
  T end_{};
  T change_{};
  bool fromSet_ = false;
};

}  // namespace engine
