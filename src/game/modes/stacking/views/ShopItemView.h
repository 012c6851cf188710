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

// One skin of the shop: its picture, its lock and whether it is the one chosen.
class ShopItemView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(ShopItemView)
  int mType = 1;  // 1 cube skin, 2 scene
  bool isUnLock = false;
  engine::GameObject* mUnLock = nullptr;
  engine::Image* mIconImage = nullptr;
  engine::GameObject* mChoose = nullptr;
  engine::Text* mTipText = nullptr;
  int mId = 0;

  void InitView();
  void SetIcon(engine::Sprite* sp2);
  void SetLockIcon(engine::Sprite* sp2);
  void SetTip(int num);
  void ChooseBtn();
};

}  // namespace game
