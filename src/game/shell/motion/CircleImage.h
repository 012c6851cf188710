#pragma once

#include "engine/ui/Image.h"

namespace game {

// An image drawn as a fan of `segements` slices around the rect's centre, `showPercent` of a full turn.
class CircleImage : public engine::Image {
 public:
  NM_COMPONENT_CLONE(CircleImage)
  int segements = 100;
  float showPercent = 0.5f;

  void PopulateMesh(engine::VertexHelper& vh) override;

 protected:
  bool MeshStateChanged() override;

 private:
  int builtSegements = -1;
  float builtPercent = -1;
};

}  // namespace game
