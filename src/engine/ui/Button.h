#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs onClick when pressed and released on the same button while interactable.
class Button : public Selectable {
 public:
  NM_COMPONENT_CLONE(Button)

  UIEvent<> onClick;

  void OnPointerClick(const PointerEventData&) override;
};

}  // namespace engine
