#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
struct Sprite;
}

namespace game {

// One flying prize icon of the dial, taken from the pool and given back when it lands.
class DialItem : public engine::Component {
 public:
  NM_COMPONENT_CLONE(DialItem)
  engine::Image* icon = nullptr;  // the object's own image when the template leaves it unset

  void Awake() override;
  void SetIcon(engine::Sprite* sprite);
};

}  // namespace game
