/*
 * Draws one textured quad over the rect and reports a rebuild when uvRect changes.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::PopulateMesh(VertexHelper& vh) {
  vh.Clear();
  vh.AddQuad(rect(), uvRect, color);
}

bool RawImage::MeshStateChanged() {
  if (uvRect == builtUv_) return false;
  builtUv_ = uvRect;
  return true;
}

}  // namespace engine
