#include "engine/app/AppFocus.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

void AppFocus::Handle(Event e) {
  const bool wasAway = away();
  switch (e) {
    case Event::FocusLost: focused_ = false; break;
    case Event::FocusGained: focused_ = true; break;
    case Event::Minimised: minimised_ = true; break;
    // A window comes back from the task bar with its focus.
    case Event::Restored:
      minimised_ = false;
      focused_ = true;
      break;
  }
  Apply(wasAway);
}

void AppFocus::FromWindow(Event e) {
  if (!scripted_) Handle(e);
}

void AppFocus::Reset() {
  const bool wasAway = away();
  focused_ = true;
  minimised_ = false;
  Apply(wasAway);
}

void AppFocus::Apply(bool wasAway) {
  if (away() == wasAway) return;
  AudioSystem::Get().SetPaused(away());
  Log::Info(away() ? "player away: game paused" : "player back: game resumed");
}

}  // namespace engine
