#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the MeshFilter's mesh. Materials are owned per renderer, so tinting one piece never tints another.
// Slot i colours sub-mesh i; a mesh without sub-meshes is drawn once per slot (an overlay, as a second
// material on a single-part mesh would be).
class MeshRenderer : public Component {
 public:
  NM_COMPONENT_CLONE(MeshRenderer)

  MeshRenderer() : materials_(1) {}

  Material& material(int i = 0);
  const Material& material(int i = 0) const;
  int materialCount() const { return static_cast<int>(materials_.size()); }
  void SetMaterialCount(int n);
  std::vector<Material>& materials() { return materials_; }
  const std::vector<Material>& materials() const { return materials_; }

  int sortingOrder = 0;  // among transparent renderers; lower draws first

 private:
  std::vector<Material> materials_;
};

}  // namespace engine
