#pragma once

#include "engine/ui/Graphic.h"

namespace game {

// Draws nothing but still catches the pointer: an invisible click or touch area.
class TransparencyImage : public engine::Graphic {
 public:
  NM_COMPONENT_CLONE(TransparencyImage)
  void PopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};

}  // namespace game
