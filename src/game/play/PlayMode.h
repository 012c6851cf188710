#pragma once

#include <string_view>

namespace game {

// What the screens ask of the mode that runs. The field (modes 1, 2, 6), classic, bounce and stacking
// controllers each implement it; PlayModes says which one runs. A verb a mode has no use for does nothing.
class PlayMode {
 public:
  // What a look from the shop or the gift box dresses.
  enum class Look {
    FieldSkin,  // the field's background
    BallMesh,   // the ball mode's pieces
    BallSkin,   // the bounce balls
    Pattern,    // the bounce board's pattern
    Board,      // the bounce board itself
  };

  virtual ~PlayMode() = default;

  // The mode's own start, the stage already set for it (PlayModes::Start).
  virtual void StartGame() = 0;
  virtual void PauseGame() = 0;
  virtual void ContinueGame() = 0;
  // Play on after a lost game.
  virtual void Revive() = 0;
  // The level again from its start.
  virtual void Again() = 0;
  // Back to the home screen.
  virtual void BaceHome() = 0;
  // The two props: a joker (true) or a bomb in place of the held piece.
  virtual void CutBall(bool isSmokeBall) = 0;
  virtual void WearLook(Look look, std::string_view name) = 0;
  // Called by PlayModes around a start: the mode about to run enters, every other mode leaves.
  virtual void EnterMode() {}
  virtual void LeaveMode() {}

  virtual bool IsPaused() const = 0;
  virtual int Level() const = 0;
  virtual int Score() const = 0;
};

}  // namespace game
