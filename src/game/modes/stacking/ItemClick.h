#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace game {

// A developer aid: says in the log that its object was clicked.
class ItemClick : public engine::Component, public engine::PointerHandler {
 public:
  NM_COMPONENT_CLONE(ItemClick)
  bool HandlesPress() const override { return true; }
  void OnPointerClick(const engine::PointerEventData&) override;
};

}  // namespace game
