#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace content {

// The full-screen touch area of the stacking play view: press, drag and release reach the controller.
class StackTouchArea : public engine::Component, public engine::PointerHandler {
 public:
  NM_COMPONENT_CLONE(StackTouchArea)
  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const engine::PointerEventData&) override;
  void OnDrag(const engine::PointerEventData&) override;
  void OnPointerUp(const engine::PointerEventData&) override;
};

}  // namespace content
