#pragma once

#include <functional>
#include <string>

#include "game/data/GameType.h"

namespace engine {
class Transform;
}

namespace game {

// What the HUD and its reward screens ask of the play fields and of the red-packet screen, in one place.
// Each call goes to the real controller or panel once that part is built into the game; until then it
// logs one line and does nothing, as a missing part of the scene does.
class HudField {
 public:
  static GameType RunningMode();
  static bool IsPaused();
  static void Pause();
  static void Continue();
  // Restart the level: the classic controller in classic mode, the drop-and-merge controller otherwise.
  static void Again();
  // Revive after a lost game: clear small pieces and go on.
  static void Revive();
  static void CutBall(bool isSmokeBall);
  // Counts one exit of the drop reward; true on every second one.
  static bool CountExitIsSecond();
  // Drops count towards the next drop reward again.
  static void ResumeDropCount();
  // HBPanel.Show with the same arguments; false when there is no red-packet screen.
  static bool ShowRedPacket(const std::string& point, const std::string& doublePoint, bool needOpen, bool isDouble,
                            bool isIns, const std::string& chapin, std::function<void()> action);
  // The rain button under the HUD ("HBRainBtn") stops its cool-down.
  static void StopRainCooldown(engine::Transform& hud);
};

}  // namespace game
