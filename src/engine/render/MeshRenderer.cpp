/*
 * Gives access to material slots by clamping the index, so an out-of-range slot yields the nearest
 * existing one. Resizing can invalidate references handed out earlier.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine {

Material& MeshRenderer::material(int i) {
  if (materials_.empty()) materials_.resize(1);
  return materials_[static_cast<size_t>(std::clamp(i, 0, materialCount() - 1))];
}

const Material& MeshRenderer::material(int i) const {
  // Returned for an empty list, since a const call cannot add a slot.
  static const Material none;
  if (materials_.empty()) return none;
  return materials_[static_cast<size_t>(std::clamp(i, 0, materialCount() - 1))];
}

void MeshRenderer::SetMaterialCount(int n) { materials_.resize(static_cast<size_t>(std::max(1, n))); }

}  // namespace engine
