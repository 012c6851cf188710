#pragma once

#include "game/data/GameType.h"

namespace engine {
class TextMesh;
}  // namespace engine

namespace game {

class PlayMode;
class PlayStage;

// The one table of which controller runs each mode, and the door through which screens reach the
// running mode without including it.
class PlayModes {
 public:
  // The mode the field last started (the field's gameType); SetRunningType picks the next Start.
  static GameType RunningType();
  static void SetRunningType(GameType mode);
  // The controller of that mode, made if the scene has none yet; nullptr for None.
  static PlayMode* For(GameType mode);
  // The same, or nullptr when the scene has not made it.
  static PlayMode* Find(GameType mode);
  // The controller of the running mode (the field's while none has started).
  static PlayMode& Running();
  // Starts mode: the stage is set for it, the other modes leave, it enters and starts. The stacking
  // mode keeps its own stage and leaves the field's running mode as it was.
  static void Start(GameType mode);
  // Starts the running mode.
  static void Start() { Start(RunningType()); }
  static PlayStage& Stage();
  // The ball count on the bounce board, which the bounce HUD writes; nullptr without a board.
  static engine::TextMesh* BounceCountText();
};

}  // namespace game
