#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ResourceId.h"

namespace engine {

// Triangle mesh data; the renderer uploads it again whenever version changes.
class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<uint32_t> indices;
  // Optional, one per position: tints the material's colour (painted looks on one material).
  std::vector<Color> colors;
  // Optional sub-meshes: index ranges drawn with the renderer's material of the same slot.
  struct SubMesh {
    uint32_t first = 0, count = 0;
  };
  std::vector<SubMesh> subMeshes;

  void MarkChanged() { ++version_; }
  unsigned version() const { return version_; }
  uint64_t uid() const { return uid_.value(); }
  Vec3 boundsMin() const;
  Vec3 boundsMax() const;

 private:
  unsigned version_ = 1;
  ResourceId uid_;
};

}  // namespace engine
