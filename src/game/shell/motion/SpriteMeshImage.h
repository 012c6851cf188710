#pragma once

#include "engine/ui/Image.h"

namespace game {

// An image drawn with its sprite's own tight mesh, stretched to the rect, so transparent corners are
// not drawn. Without a sprite mesh it is a plain image.
class SpriteMeshImage : public engine::Image {
 public:
  NM_COMPONENT_CLONE(SpriteMeshImage)
  void PopulateMesh(engine::VertexHelper& vh) override;
};

}  // namespace game
