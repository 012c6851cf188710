#pragma once

#include <functional>
#include <string>

#include "game/data/GameType.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine

namespace game {

// What the screens ask of the play modes (and the HUD of the red-packet screen), in one place: no panel
// includes a mode controller.
// A call whose controller or panel is missing from the scene logs one line and does nothing.
class HudField {
 public:
  static GameType RunningMode();
  // The mode the next StartMode runs.
  static void SetMode(GameType mode);
  static void StartMode();
  // Back to the home screen from a running field.
  static void BackHome();
  // The number a level's piece shows ("2", "4" … "2048", "4k" …); empty beyond the list.
  static std::string TargetText(int level);
  // The field's background music on or off.
  static void SetMusic(bool on);
  static bool IsPaused();
  static void Pause();
  static void Continue();
  // Restart the level: the classic controller in classic mode, the drop-and-merge controller otherwise.
  static void Again();
  // Revive after a lost game: clear small pieces and go on.
  static void Revive();
  static void CutBall(bool isSmokeBall);
  // The shop's looks on the running field; nothing when no field is running. Box modes keep their boxes:
  // a ball look is worn by ball-mode pieces only.
  static void WearSkin(const std::string& texturesName);
  static void WearBallLook(const std::string& prefabName);
  // Counts one exit of the drop reward; true on every second one.
  static bool CountExitIsSecond();
  // Drops count towards the next drop reward again.
  static void ResumeDropCount();
  // HBPanel.Show with the same arguments; false when there is no red-packet screen.
  static bool ShowRedPacket(const std::string& point, const std::string& doublePoint, bool needOpen, bool isDouble,
                            bool isIns, const std::string& chapin, std::function<void()> action);
  // The rain button under the HUD ("HBRainBtn") stops its cool-down.
  static void StopRainCooldown(engine::Transform& hud);

  // ---- the bounce mode (its own controller beside the play field) ----
  static bool BounceIsPaused();
  static void BouncePause();
  // Play on: a ball on the launcher again if the count allows, and a goal made while paused passes.
  static void BounceContinue();
  // A revive after a loss: a fresh allowance of balls and play on.
  static void BounceRevive();
  // The table from level one again.
  static void BounceAgain();
  // Save the table and leave for the home screen (nothing while paused).
  static void BounceBackHome();
  // A joker (true) or a bomb onto the launcher in place of the held ball.
  static void BounceCutBall(bool isSmokeBall);
  // The shop's looks on the table: the balls' skin, the board's pattern, the board itself.
  static void BounceWearBallSkin(const std::string& texturesName);
  static void BounceWearPattern(const std::string& texturesName);
  static void BounceWearBoard(const std::string& prefabName);
  // The ball-count text on the board; nullptr without a board.
  static engine::TextMesh* BounceCountText();
  // The screens' own sounds, played by the field.
  static void PlayFailedSound();
  static void PlayUpgradeSound();
};

}  // namespace game
