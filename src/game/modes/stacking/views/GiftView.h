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

class ViewAnimator;

// The gift box of a sub-stage: opened by a video, it gives coins for the level.
class GiftView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(GiftView)
  ViewAnimator* animator = nullptr;
  engine::GameObject* mAdBtn = nullptr;
  engine::GameObject* mHideBtn = nullptr;
  engine::Text* mCoinText = nullptr;
  engine::GameObject* mCloseBtn = nullptr;
  bool isClick = false;

  void ShowView();
  void AdBtn();
  void RewardAd();
  void HideView();
};

}  // namespace game
