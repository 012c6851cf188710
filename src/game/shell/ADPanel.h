#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

// The notice shown when a rewarded video cannot be played; both buttons close it.
class ADPanel : public BasePanel {
 public:
  engine::Button* yes = nullptr;
  engine::Button* close = nullptr;

  void Start() override;

  // Says that no video could be shown, when the scene has this panel.
  static void ShowAdUnavailable();
};

}  // namespace game
