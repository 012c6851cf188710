#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Sprite;

// A sprite drawn as a quad in the object's xy plane, sized by the sprite's pixels per unit.
// Sprites draw after opaque meshes, by sortingOrder then distance.
class SpriteRenderer : public Component {
 public:
  NM_COMPONENT_CLONE(SpriteRenderer)

  Sprite* sprite = nullptr;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;
};

}  // namespace engine
