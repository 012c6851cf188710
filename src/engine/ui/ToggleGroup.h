#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

// At most one toggle of the group is on; with allowSwitchOff false the last one cannot be switched off.
class ToggleGroup : public Component {
 public:
  NM_COMPONENT_CLONE(ToggleGroup)

  bool allowSwitchOff = false;

  // Live toggles whose group is this one.
  std::vector<Toggle*> Toggles() const;
  bool AnyTogglesOn() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Turns every other toggle of the group off.
  void NotifyToggleOn(Toggle* on, bool sendCallback);
};

}  // namespace engine
