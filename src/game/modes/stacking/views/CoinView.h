#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// The coin counter of the stacking mode.
class CoinView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(CoinView)
  engine::Transform* mCoinIcon = nullptr;
  engine::Text* mCoinText = nullptr;
};

}  // namespace game
