#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays clips on an object. With playOnAwake the clip starts each time the source becomes enabled, and
// disabling the source (or its object) stops everything it plays at once — the music switch relies on it.
class AudioSource : public Component {
 public:
  AudioClip* clip = nullptr;
  bool loop = false;
  bool playOnAwake = true;
  float volume = 1;
  bool mute = false;

  // Restarts the source's own clip.
  void Play();
  // Stops the clip and every one-shot still sounding.
  void Stop();
  // Fire and forget; one-shots overlap each other and the source's clip.
  void PlayOneShot(AudioClip* oneShot, float volumeScale = 1);
  bool isPlaying() const;

  // Plays started on this source since it was made (Play and one-shots), silent ones included.
  int playCount() const { return playCount_; }
  int oneShotCount() const { return oneShotCount_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  std::unique_ptr<Component> Clone() const override;
  const char* TypeName() const override { return "AudioSource"; }

 private:
  struct OneShot {
    uint64_t voice = 0;
    float scale = 1;
  };

  float EffectiveVolume() const { return mute ? 0.0f : volume; }
  bool CanPlay(const char* what) const;

  uint64_t voice_ = 0;
  std::vector<OneShot> oneShots_;
  float appliedVolume_ = 1;
  int playCount_ = 0;
  int oneShotCount_ = 0;
};

}  // namespace engine
