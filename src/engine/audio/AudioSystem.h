#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/WorldSystem.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

// The mixer behind every AudioSource. With a device open, voices are SDL_mixer channels; without one
// (headless, no sound card, a failed open) voices are timed against unscaled game time and play in
// silence, so the game behaves the same and tests can read what would have been heard.
class AudioSystem : public WorldSystem {
 public:
  using VoiceId = uint64_t;  // 0 = no voice

  struct PlayRecord {
    std::string clip;
    bool loop = false;
    bool oneShot = false;
    float volume = 1;
  };

  // Joins the current world on first use after a reset, so the world's reset silences it.
  static AudioSystem& Get();

  // wantDevice false (headless) never touches SDL audio. Returns whether a device is open.
  bool Init(bool wantDevice);
  void Shutdown();
  bool hasDevice() const { return deviceOpen_; }

  VoiceId StartVoice(AudioClip& clip, bool loop, float volume, bool oneShot);
  bool IsVoicePlaying(VoiceId id) const;
  void StopVoice(VoiceId id);
  void SetVoiceVolume(VoiceId id, float volume);
  void StopAll();
  int activeVoiceCount() const;
  // Silences every channel where it stands (the player is away); false picks them up again.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }

  // What was played since the last reset, silent or not.
  int playCount() const { return playCount_; }
  int PlayCount(std::string_view clipName) const;
  const PlayRecord* LastPlayed() const { return recent_.empty() ? nullptr : &recent_.back(); }
  const std::deque<PlayRecord>& recentPlays() const { return recent_; }
  void ClearPlayLog();

  // A clip is going away: drop the mixer's copy (this also halts the channels playing it).
  static void ForgetClip(const AudioClip* clip);

  void Reset() override;

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    int channel = -1;     // -1: silent
    uint32_t run = 0;     // which play on that channel this is (see the channel counters)
    float endTime = 0;    // silent voices: unscaled time when a one-pass play ends
    bool loop = false;
  };

  AudioSystem() = default;
  static AudioSystem*& InstancePtr();
  void JoinWorld();
  Mix_Chunk* ChunkFor(AudioClip& clip);
  int FreeChannel();
  bool Alive(const Voice& v) const;
  void Halt(const Voice& v);
  void Prune();
  void Record(const AudioClip& clip, bool loop, float volume, bool oneShot);

  bool deviceOpen_ = false;
  bool sdlAudioInited_ = false;
  bool paused_ = false;
  int channelCount_ = 0;
  std::vector<uint32_t> started_;  // plays started per channel (main thread only)
  VoiceId nextId_ = 1;
  std::unordered_map<VoiceId, Voice> voices_;
  std::unordered_map<const AudioClip*, Mix_Chunk*> chunks_;
  int playCount_ = 0;
  std::map<std::string, int, std::less<>> countByClip_;
  std::deque<PlayRecord> recent_;
};

}  // namespace engine
