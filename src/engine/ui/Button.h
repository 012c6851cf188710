#pragma once

#include <functional>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs onClick when pressed and released on the same button while interactable.
class Button : public Selectable {
 public:
  NM_COMPONENT_CLONE(Button)

  UIEvent<> onClick;
  // Runs before onClick on every click of every button: the game's click sound.
  static inline std::function<void()> onAnyClick;

  void OnPointerClick(const PointerEventData&) override;
};

}  // namespace engine
