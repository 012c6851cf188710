#pragma once

#include "engine/core/Component.h"

namespace game {

class BattleManager;

// A flat mark on whatever lies under the held piece (the pile, or the floor), as wide as the piece: where
// it will land if dropped now. Hidden while no piece is held.
class LandingMarker : public engine::Component {
 public:
  NM_COMPONENT_CLONE(LandingMarker)

  BattleManager* manager = nullptr;
  engine::GameObject* mark = nullptr;  // a child with the picture; its width is one unit

  void LateUpdate() override;
};

}  // namespace game
