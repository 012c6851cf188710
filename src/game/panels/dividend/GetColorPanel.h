#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Announces a new dividend ball: every showing adds one and shows how many the player owns.
class GetColorPanel : public BasePanel {
 public:
  engine::Text* showText = nullptr;
  engine::Button* closeBtn = nullptr;
  engine::Button* goBtn = nullptr;      // to the ranking screen
  engine::Button* remindBtn = nullptr;  // a reminder tomorrow, offered once

  void Start() override;
  void Show() override;
  void Go();
  void Remind();
};

}  // namespace game
