#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Scene-wired pointer handlers on an area: down, drag, up and click, each with the pointer's screen
// position in pixels. Its object needs a raycast target (an Image, or a graphic that draws nothing).
class PointerEvents : public Component, public PointerHandler {
 public:
  NM_COMPONENT_CLONE(PointerEvents)

  UIEvent<Vec2> onDown;
  UIEvent<Vec2> onDrag;
  UIEvent<Vec2> onUp;
  UIEvent<Vec2> onClick;

  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override { onDown.Invoke(e.position); }
  void OnPointerUp(const PointerEventData& e) override { onUp.Invoke(e.position); }
  void OnPointerClick(const PointerEventData& e) override { onClick.Invoke(e.position); }
  void OnDrag(const PointerEventData& e) override { onDrag.Invoke(e.position); }
};

}  // namespace engine
