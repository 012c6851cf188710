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

// Coins that burst from a point and fly to the coin counter; the last one to land pays.
class CoinEffect : public engine::Component {
 public:
  NM_COMPONENT_CLONE(CoinEffect)
  engine::Transform* mParentTra = nullptr;
  std::vector<engine::GameObject*> mCoinEffect;

  void ShowEffect(float num, engine::Vec3 pos);
  void ShowCoinEffect(float num);
  void HideView();

 private:
  int landed = 0;
};

}  // namespace game
