#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

// The page that explains how keys, chests and dividend balls work; its back button closes it.
class strategyPanel : public BasePanel {
 public:
  engine::Button* backBtn = nullptr;

  void Start() override;
};

}  // namespace game
