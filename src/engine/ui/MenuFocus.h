#pragma once

#include <vector>

namespace engine {

class Button;
class GameObject;

// A keyboard (and gamepad) focus among the buttons of one screen, shown as a ring around the focused
// one. Only buttons a tap would reach count: shown, interactable, not covered by anything else.
class MenuFocus {
 public:
  // The reachable buttons under root, in reading order (rows top to bottom, each left to right).
  static std::vector<Button*> Buttons(GameObject& root);
  static bool Reachable(const Button& b);
  // step +1 to the next button, -1 to the previous one; from no focus, to the first (or last).
  static void Move(GameObject& root, int step);
  // The focused button while it is under root and still reachable; null otherwise.
  static Button* Focused(GameObject& root);
  static void Focus(Button* b);
  // Presses the button as a tap at its centre would; false when it cannot be reached.
  static bool Press(Button& b);
  static void Clear();
};

}  // namespace engine
