/*
 * Keeps one process-wide set of clocks in static members, advanced by BeginFrame and read through
 * the accessors.
 */
#pragma once

namespace engine {

// Frame clock. Game time is scaled by timeScale; real time is not.
class Time {
 public:
  static float deltaTime() { return deltaTime_; }
  static float unscaledDeltaTime() { return unscaledDeltaTime_; }
  static float time() { return static_cast<float>(time_); }
  static double timeAsDouble() { return time_; }
  static float unscaledTime() { return static_cast<float>(unscaledTime_); }
  static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
  static double realtimeAsDouble() { return realtime_; }
  static int frameCount() { return frameCount_; }
  static float timeScale() { return timeScale_; }
  // A negative scale becomes 0, so game time can be paused but not reversed by it.
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static constexpr float fixedDeltaTime = 0.02f;
  static int targetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Driven by the world and the backends.
  static void BeginFrame(float realDt);
  // Moves the realtime clock alone, so it runs ahead of unscaledTime_ by whatever is added here.
  static void AddRealtime(double seconds) { realtime_ += seconds; }
  static void Reset();

 private:
  static inline float deltaTime_ = 0;
  static inline float unscaledDeltaTime_ = 0;
  // Totals add up in double, so small frame deltas are not lost as a run grows long; the float
  // accessors round only on reading.
  static inline double time_ = 0;
  static inline double unscaledTime_ = 0;
  static inline double realtime_ = 0;
  static inline int frameCount_ = 0;
  static inline float timeScale_ = 1;
  static inline int targetFrameRate_ = 60;
};

}  // namespace engine
