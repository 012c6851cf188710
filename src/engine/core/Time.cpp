/*
 * Advances the clocks once per frame, applying the time scale to game time only, and restores
 * their starting values on reset.
 */
#include "engine/core/Time.h"

namespace engine {

void Time::BeginFrame(float realDt) {
  ++frameCount_;
  unscaledDeltaTime_ = realDt;
  deltaTime_ = realDt * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += realDt;
  realtime_ += realDt;
}

void Time::Reset() {
  deltaTime_ = unscaledDeltaTime_ = 0;
  time_ = unscaledTime_ = realtime_ = 0;
  frameCount_ = 0;
  timeScale_ = 1;
  targetFrameRate_ = 60;
}

}  // namespace engine
