#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Mesh;
}

namespace content {

// The pieces' shapes. Ball looks are picked by a word in their name; cubes carry two parts: 0 the
// number face (towards the camera), 1 the body.
class MeshArt {
 public:
  static std::shared_ptr<engine::Mesh> BallLook(std::string_view name);
  static std::shared_ptr<engine::Mesh> NumberedCube(float size = 1, float rounding = 0.12f);
  // The crowned gold box of level 11.
  static std::shared_ptr<engine::Mesh> CrownedCube();
};

}  // namespace content
