#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace game {

// A piece the shop drops in its 3D preview, dressed in the look the player picks.
class PreviewPiece {
 public:
  virtual ~PreviewPiece() = default;
  virtual engine::Vec3 PreviewPosition() = 0;
  // Falls afresh from start showing that level.
  virtual void DropFrom(engine::Vec3 start, int level) = 0;
  virtual void SetMest(std::string_view name) = 0;
};

}  // namespace game
