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

// The merge-task reward: take it, or three times as much for a video.
class TaskView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(TaskView)
  engine::Text* mCoinText = nullptr;
  engine::Transform* mCoinTra = nullptr;
  engine::GameObject* mReceiveBtn = nullptr;
  double mReward = 0;

  void ShowView(double num);
  void ReceiveBtn();
  void AdBtn();
  void HideView();
};

}  // namespace game
