#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

// The quit question of the back key: the field waits behind it.
class ExitPanel : public BasePanel {
 public:
  engine::Button* yes = nullptr;
  engine::Button* no = nullptr;

  void Start() override;
  void Open();
  void Yes();
  void No();
};

}  // namespace game
