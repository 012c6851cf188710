#pragma once

namespace engine {

// Whether the player is with the game. A window that lost its focus or was minimised stops game time
// (the loop runs no world frames) and silences the mixer, as a phone suspends an app in the background.
class AppFocus {
 public:
  enum class Event { FocusLost, FocusGained, Minimised, Restored };

  static void Handle(Event e);
  // What the window reports; ignored while a scenario drives the run, so one window on a shared test
  // display cannot pause another (the scenario sends its own events).
  static void FromWindow(Event e);
  static void SetScripted(bool scripted) { scripted_ = scripted; }
  static bool away() { return !focused_ || minimised_; }
  static bool minimised() { return minimised_; }
  // Back with the player, sound on (a new run, a test).
  static void Reset();

 private:
  static void Apply(bool wasAway);

  static inline bool focused_ = true;
  static inline bool minimised_ = false;
  static inline bool scripted_ = false;
};

}  // namespace engine
