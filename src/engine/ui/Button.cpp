#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  if (onAnyClick) onAnyClick();
  onClick.Invoke();
}

}  // namespace engine
