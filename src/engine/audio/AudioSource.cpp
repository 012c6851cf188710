/*
 * Plays clips as AudioSystem voices and keeps only their ids: voice_ for the source's own clip,
 * oneShots_ for overlapping sounds. Starting needs a clip and an active, enabled source. Both
 * kinds of play note the volume they used in appliedVolume_, and Update passes later changes of
 * volume or mute on to the voices. Disabling or destroying the source goes through Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
  if (isActiveAndEnabled()) return true;
  Log::Warn(std::string("AudioSource on ") + gameObject().name + ": " + what + " while disabled is ignored");
  return false;
}

void AudioSource::Play() {
  if (!clip || !CanPlay("Play")) return;
  AudioSystem& audio = AudioSystem::Get();
  // Once voice_ is overwritten the old voice could no longer be stopped from here. Stopping id 0
  // does nothing, as ids start at 1.
  audio.StopVoice(voice_);
  appliedVolume_ = EffectiveVolume();
  voice_ = audio.StartVoice(*clip, loop, appliedVolume_, false);
  ++playCount_;
}

void AudioSource::Stop() {
  AudioSystem& audio = AudioSystem::Get();
  audio.StopVoice(voice_);
  voice_ = 0;
  for (const OneShot& s : oneShots_) audio.StopVoice(s.voice);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
  if (!oneShot || !CanPlay("PlayOneShot")) return;
  AudioSystem& audio = AudioSystem::Get();
  // Drops finished one-shots, so the list does not grow with each shot.
  std::erase_if(oneShots_, [&audio](const OneShot& s) { return !audio.IsVoicePlaying(s.voice); });
  appliedVolume_ = EffectiveVolume();
  // The scale is kept for Update: volume 0.5 with scale 0.4 starts at 0.2, and raising volume to 1
  // moves it to 0.4.
  oneShots_.push_back({audio.StartVoice(*oneShot, false, appliedVolume_ * volumeScale, true), volumeScale});
  ++playCount_;
  ++oneShotCount_;
}

bool AudioSource::isPlaying() const {
  const AudioSystem& audio = AudioSystem::Get();
  if (audio.IsVoicePlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&audio](const OneShot& s) { return audio.IsVoicePlaying(s.voice); });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Update() {
  // volume and mute are plain fields; carry a change to what is sounding.
  const float v = EffectiveVolume();
  if (v == appliedVolume_) return;
  appliedVolume_ = v;
  AudioSystem& audio = AudioSystem::Get();
  audio.SetVoiceVolume(voice_, v);
  for (const OneShot& s : oneShots_) audio.SetVoiceVolume(s.voice, v * s.scale);
}

std::unique_ptr<Component> AudioSource::Clone() const {
  // A copy shares the settings, not what this source is playing.
  auto copy = std::make_unique<AudioSource>(*this);
  // The copy constructor duplicated the ids too; left in place, stopping the copy would silence
  // the original.
  copy->voice_ = 0;
  copy->oneShots_.clear();
  copy->playCount_ = 0;
  copy->oneShotCount_ = 0;
  return copy;
}

}  // namespace engine
