#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control. onValueChanged runs only when the value really changes (setting the same value does
// nothing); a click flips it while interactable.
class Toggle : public Selectable {
 public:
  NM_COMPONENT_CLONE(Toggle)

  UIEvent<bool> onValueChanged;
  Ref<Graphic> graphic;      // the check mark: shown while on
  Ref<ToggleGroup> group;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool v) { Set(v, true); }
  void SetIsOnWithoutNotify(bool v) { Set(v, false); }

  void OnPointerClick(const PointerEventData&) override;
  void Awake() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  void Set(bool v, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
};

}  // namespace engine
