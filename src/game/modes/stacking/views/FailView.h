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

// The column reached the death line: revive by video, or give up and start the block again.
class FailView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(FailView)
  engine::GameObject* mReviveGo = nullptr;
  engine::GameObject* mNoBtn = nullptr;
  engine::Image* mTime = nullptr;
  engine::GameObject* mContinueBtn = nullptr;
  float reviveTime = 5;

  void ShowView();
  void ReviveBtn();
  void NoBtn();
  void ShowContinueBtn();
  void ContinueBtn();
  bool IsShown() const;
};

}  // namespace game
