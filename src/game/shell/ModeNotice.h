#pragma once

#include <string>

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The short pop-up that names a newly opened mode: the HUD, the bounce screen and the stacking view each
// hold one, so every unlock is told on the screen the player is looking at.
class ModeNotice {
 public:
  // Writes line into the notice's first text, grows it in, holds it 2.5 s and shrinks it away.
  static void Pop(engine::Transform* notice, const std::string& line);
};

}  // namespace game
