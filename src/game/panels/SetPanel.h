#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
class Transform;
}  // namespace engine

namespace game {

// Settings: the vibration and music switches. Opening it pauses the field; leaving resumes it.
class SetPanel : public BasePanel {
 public:
  engine::Toggle* toggle = nullptr;  // vibration
  engine::GameObject* bg = nullptr;   // shown while vibration is on
  engine::GameObject* bg2 = nullptr;  // shown while it is off
  engine::Transform* switchImage = nullptr;
  engine::Toggle* soundToggle = nullptr;  // children "Background", "Background (1)", "Checkmark"
  engine::Button* back = nullptr;

  void Start() override;
  void Show() override;
  void Back();

 private:
  void OnVibrate(bool v);
  void OnMusic(bool v);
  bool bound = false;
  void Bind();
};

}  // namespace game
