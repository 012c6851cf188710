#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// One amount to withdraw on the wallet screen; selecting it marks it and whitens its label.
class BringItem : public engine::Component {
 public:
  engine::Text* text = nullptr;
  engine::GameObject* select = nullptr;
  engine::Button* btn = nullptr;
  engine::Color color;  // the label's colour as it was at wake-up

  void Awake() override;
  void Start() override;
  void SetSelected(bool on);
};

}  // namespace game
