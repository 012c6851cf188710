#pragma once

#include <string_view>

namespace game {

// What the start-up object does with the device: the back key asks whether to quit, and a pack bought
// outside the game is delivered.
class MainInput {
 public:
  // Every frame: the back key (Escape) opens the exit question.
  static void Update();
  // idText names a prop pack by its ID; text that names no pack does nothing beyond a log line.
  static void MissBuy(std::string_view idText);
};

}  // namespace game
