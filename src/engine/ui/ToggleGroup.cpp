/*
 * Enforces a single active choice among toggles; membership is not stored but read from each
 * toggle's group reference, so every query searches the world.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/core/World.h"
#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : World::Get().FindObjectsOfType<Toggle>(true)) {
    if (t->group.Get() == this) out.push_back(t);
  }
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : Toggles()) {
    // A toggle that is on but inactive or disabled does not count.
    if (t->isOn() && t->isActiveAndEnabled()) return true;
  }
  return false;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool old = allowSwitchOff;
  // Toggle::Set refuses a switch-off while this is false, so it is raised for the loop and then
  // restored.
  allowSwitchOff = true;
  for (Toggle* t : Toggles()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff = old;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool sendCallback) {
  const bool old = allowSwitchOff;
  allowSwitchOff = true;  // switching the others off is always allowed
  for (Toggle* t : Toggles()) {
    if (t == on || !t->isOn()) continue;
    sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = old;
}

}  // namespace engine
