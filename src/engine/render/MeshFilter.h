#pragma once

#include "engine/core/Component.h"

namespace engine {

class Mesh;

// Which mesh an object shows; swapping the pointer swaps the shape at once.
class MeshFilter : public Component {
 public:
  NM_COMPONENT_CLONE(MeshFilter)
  Mesh* mesh = nullptr;
};

}  // namespace engine
