#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

// Asks whether to leave the level for the home screen.
class BackHomePanel : public BasePanel {
 public:
  engine::Button* sureBtn = nullptr;
  engine::Button* noBtn = nullptr;

  void Start() override;
  void Sure();
  void No();
};

}  // namespace game
