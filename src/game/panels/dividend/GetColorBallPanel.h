#pragma once

#include <vector>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
struct Sprite;
}  // namespace engine

namespace game {

// Hands out one random colour piece for the synthesis.
class GetColorBallPanel : public BasePanel {
 public:
  std::vector<engine::Sprite*> allBall;  // by colour: the piece
  std::vector<engine::Sprite*> allText;  // by colour: its caption
  engine::Button* GetBtn = nullptr;
  int lastColor = -1;

  void Start() override;
  void Show() override;
  void Close() override;
  void Get();
};

}  // namespace game
