#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Mesh;
struct Sprite;
}  // namespace engine

namespace content {

// The nine ball looks the gold shop sells: each its own shape and paint, so a player tells them apart at a
// glance on the field (where the number face leaves only the rim and silhouette showing) and on the shop's
// tiles. A look is picked by a word in its name ("ball_gem" → gem); any other name is the plain white ball.
class BallLooks {
 public:
  // Unit-sized mesh (about 1 across), painted with vertex colours over the piece's white material.
  static std::shared_ptr<engine::Mesh> Mesh(std::string_view name);
  // The tile picture of the look, square, on transparent ground.
  static std::shared_ptr<engine::Sprite> Icon(std::string_view name, int size = 128);
  // The look's main paint, for anything that wants to match it.
  static engine::Color MainColor(std::string_view name);
};

}  // namespace content
