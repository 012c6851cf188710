#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pressed_ = true;
  ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyTint();
}

void Selectable::OnDisable() {
  pressed_ = false;
  // Set directly, because ApplyTint would choose disabledColor once the component is no longer
  // enabled.
  if (Graphic* g = targetGraphic.Get(); g && transition == Transition::ColorTint) g->selectTint = normalColor;
}

void Selectable::LateUpdateOnChange() {
  if (tintEpoch_ == ChangeEpoch::Now()) return;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (!g || transition != Transition::ColorTint) return;
  tintEpoch_ = ChangeEpoch::Now();
  g->selectTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::RemapReferences(const CloneMap& map) {
  if (Graphic* g = targetGraphic.Get()) targetGraphic = map.Map(g);
}

}  // namespace engine
