#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

// The bounce pause menu: continue, restart from level 1, and the music and vibration switches (each
// switch shows its "_close" twin while off).
class BounceSetPanel : public BasePanel {
 public:
  engine::Button* play = nullptr;
  engine::Button* reset = nullptr;
  engine::Button* music = nullptr;
  engine::Button* music_close = nullptr;
  engine::Button* vibrate = nullptr;
  engine::Button* vibrate_close = nullptr;

  void Start() override;
  void Show() override;
  void UpdateUI();
  void Continue();
  void ResetGame();
  void Music();
  void Vibrate();
};

}  // namespace game
