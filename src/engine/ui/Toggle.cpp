/*
 * Holds the on/off value, shows it through the check mark's alpha and lets the toggle's group
 * refuse a switch-off or turn the others off.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Awake() {
  Selectable::Awake();
  ShowGraphic();
}

void Toggle::Set(bool v, bool notify) {
  if (v == isOn_) return;
  ToggleGroup* g = group.Get();
  const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  // The group keeps one toggle on: the last one on cannot be switched off.
  if (grouped && !v && !g->allowSwitchOff) return;
  // Stored before the group is told. When B replaces A, B is already on while A's listeners hear
  // false, and B's own event comes last.
  isOn_ = v;
  ShowGraphic();
  if (grouped && v) g->NotifyToggleOn(this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.Get()) g->fadeAlpha = isOn_ ? 1.0f : 0.0f;
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
  // The base remaps targetGraphic; only the references added here follow.
  Selectable::RemapReferences(map);
  if (Graphic* g = graphic.Get()) graphic = map.Map(g);
  if (ToggleGroup* tg = group.Get()) group = map.Map(tg);
}

}  // namespace engine
