#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The prize dial: one rewarded spin per opening over the six prizes of the dial table. The pointer starts
// pointing at 180° and stops over slot index after turning clockwise by 60 × index and four full turns.
class DialPanel : public BasePanel {
 public:
  engine::Button* turn = nullptr;
  engine::Button* gain = nullptr;
  engine::Button* exit = nullptr;
  engine::Transform* pointer = nullptr;
  engine::Transform* award = nullptr;  // parent of the flying icons
  engine::Transform* gold = nullptr;   // where they fly
  engine::Text* goldText = nullptr;
  engine::Image* adIcon = nullptr;
  int index = 0;
  int id = -1;

  void Start() override;
  void Show() override;
  void Turn();
  void StartSpin(int drawn);
  bool IsSpinning() const { return spinning; }

  // Seconds a spin to slot i takes.
  static float SpinSeconds(int i) { return static_cast<float>(i + 24) * 0.05f; }

 private:
  void Pay();
  void ShowGold();
  bool spinning = false;
};

}  // namespace game
