#pragma once

#include <array>
#include <vector>

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

// Five colour pieces, one of each colour, make one dividend ball.
class SynColorPanel : public BasePanel {
 public:
  engine::Transform* poos = nullptr;  // one child per colour 0 … 4; child 2 of each is its count
  engine::Button* hechengBtn = nullptr;
  engine::Button* back = nullptr;

  void Start() override;
  void Show() override;
  void Hecheng();
  void Back();
  void ShowCaishenNum();

  // How many pieces of each colour the list holds; colours outside 0 … 4 are not counted.
  static std::array<int, 5> CountColors(const std::vector<int>& pieces);
};

}  // namespace game
