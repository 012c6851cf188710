#pragma once

#include <array>

#include "game/play/SoundType.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The field's sound effects and the phone's vibration, both as the player's settings allow.
class FieldSounds {
 public:
  // One shot of that effect on source; the clips are loaded the first time one is missing.
  void Play(engine::AudioSource* source, SoundType type);
  // At most one vibration every half second.
  void Vibrate();
  void Tick(float dt);

 private:
  void LoadClips();

  std::array<engine::AudioClip*, 12> clip{};
  float vibrateTime = 0;
};

}  // namespace game
