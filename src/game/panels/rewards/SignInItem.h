#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

enum class SignInItemState { Open = 0, Close = 1, Today = 2 };

// One day of the seven-day calendar: its label, today's frame, the claimed tick and the reward shown.
class SignInItem : public engine::Component {
 public:
  NM_COMPONENT_CLONE(SignInItem)
  engine::Image* bg = nullptr;
  engine::GameObject* sameDay = nullptr;
  engine::GameObject* select = nullptr;
  engine::Text* day = nullptr;
  engine::GameObject* award1 = nullptr;  // the first cycle's rewards
  engine::GameObject* award2 = nullptr;  // later cycles'

  void SetState(SignInItemState state);
};

}  // namespace game
