#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
}

namespace game {

class GamePanel;

// The HUD's restart question: restart the level, or go back to the game as it was.
class ReopenPanel : public engine::Component {
 public:
  engine::Button* sureBtn = nullptr;
  engine::Button* cancelBtn = nullptr;
  GamePanel* gamePanel = nullptr;

  void Start() override;
};

}  // namespace game
