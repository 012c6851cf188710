#pragma once

namespace game {

// Index of a sound effect in the field's clip list; every mode plays them through PlayStage.
enum class SoundType {
  Crash = 0,
  Guse = 1,
  HitBall = 2,
  Merge = 3,
  Upgrade = 4,
  FFD = 5,
  Failed = 6,
  Bomb = 7,
  GoToLock = 8,
  Nuclear = 9,
  Excellent = 10,
  Good = 11,
};

}  // namespace game
