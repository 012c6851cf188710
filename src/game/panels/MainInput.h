#pragma once

#include <string_view>

namespace game {

class BasePanel;

// What the start-up object does with the device: the back key closes the top dialog or asks whether to
// quit, the menu keys press and move between buttons, and a pack bought outside the game is delivered.
class MainInput {
 public:
  // Every frame: Escape (a pad's B) closes the top dialog, or opens the exit question when none is open;
  // Start opens the exit question; Return or Space presses the focused or the default button; Tab and,
  // while no mode takes them, the arrows move the focus.
  static void Update();
  // The open dialog drawn over all others; null when only the home screen or the HUD shows.
  static BasePanel* TopDialog();
  // idText names a prop pack by its ID; text that names no pack does nothing beyond a log line.
  static void MissBuy(std::string_view idText);
};

}  // namespace game
