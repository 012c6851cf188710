#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {

constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
constexpr size_t kRecentPlays = 64;

// Set by the first Init that opens a device; every other use of the mixer comes after one.
const MixerLibrary* gMix = nullptr;

// Plays finished per channel, bumped on the mixer's thread. A channel is free when every play started on
// it has finished; a voice is alive while its own play has not. Counting finishes (rather than asking
// Mix_Playing) closes the window where a channel has stopped but its finish is not yet reported.
std::array<std::atomic<uint32_t>, kMaxChannels> g_finished;

void OnChannelFinished(int channel) {
  if (channel >= 0 && channel < kMaxChannels) g_finished[static_cast<size_t>(channel)].fetch_add(1);
}

// Headroom: every voice enters the mix at a quarter of its level, so four full-scale peaks at once still
// sum below full scale (the mixer saturates, which crackles); the final mix is brought back up and
// passed through a soft limiter whose ceiling sits below full scale, so nothing the game plays clips.
constexpr float kVoiceGain = 0.25f;
constexpr float kMakeUpGain = 2.0f;
constexpr float kCeiling = 0.89f;  // about −1 dBFS

int ToMixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kVoiceGain * MIX_MAX_VOLUME));
}

void LimitMix(void*, Uint8* stream, int len) {
  auto* s = reinterpret_cast<Sint16*>(stream);
  const int n = len / static_cast<int>(sizeof(Sint16));
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(s[i]) / 32768.0f * kMakeUpGain;
    const float y = kCeiling * std::tanh(x / kCeiling);
    s[i] = static_cast<Sint16>(std::lround(y * 32767.0f));
  }
}

}  // namespace

AudioSystem*& AudioSystem::InstancePtr() {
  // Never destroyed: sources and clips torn down during exit may still call in.
  static AudioSystem* instance = nullptr;
  return instance;
}

AudioSystem& AudioSystem::Get() {
  AudioSystem*& p = InstancePtr();
  if (!p) p = new AudioSystem();
  return *p;
}

void AudioSystem::JoinWorld() {
  World& w = World::Get();
  if (w.FindSystem<AudioSystem>() != this) w.AddSystem(this);
}

bool AudioSystem::Init(bool wantDevice) {
  JoinWorld();
  if (deviceOpen_) return true;
  if (!wantDevice) return false;
  if (!sdlAudioInited_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warn(std::string("Audio: no sound device (") + SDL_GetError() + "), sounds play silently");
      return false;
    }
    sdlAudioInited_ = true;
  }
  std::string missing;
  gMix = MixerLibrary::Open(&missing);
  if (!gMix) {
    Log::Warn("Audio: " + missing + ", sounds play silently");
    return false;
  }
  if (gMix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    // SDL audio stays up until Shutdown: stopping it here waits out its device watcher's 0.1 s nap,
    // which on a machine without sound was most of the time before the first frame.
    Log::Warn(std::string("Audio: could not open the mixer (") + Mix_GetError() + "), sounds play silently");
    return false;
  }
  for (auto& f : g_finished) f.store(0);
  gMix->ChannelFinished(&OnChannelFinished);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (gMix->QuerySpec(&rate, &format, &channels) != 0 && format == AUDIO_S16SYS) gMix->SetPostMix(&LimitMix, nullptr);
  channelCount_ = gMix->AllocateChannels(kFirstChannels);
  started_.assign(kMaxChannels, 0);
  deviceOpen_ = true;
  return true;
}

void AudioSystem::Shutdown() {
  StopAll();
  voices_.clear();
  if (deviceOpen_) {
    for (auto& [clip, chunk] : chunks_) gMix->FreeChunk(chunk);
    chunks_.clear();
    gMix->ChannelFinished(nullptr);
    gMix->SetPostMix(nullptr, nullptr);
    gMix->CloseAudio();
    deviceOpen_ = false;
    channelCount_ = 0;
  }
  if (sdlAudioInited_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInited_ = false;
  }
}

Mix_Chunk* AudioSystem::ChunkFor(AudioClip& clip) {
  auto it = chunks_.find(&clip);
  if (it != chunks_.end()) return it->second;
  // The mixer converts a WAV image to the device's format on load; the image is not kept.
  const std::vector<uint8_t> wav = clip.EncodeWav();
  Mix_Chunk* chunk = gMix->LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) Log::Warn("Audio: could not convert clip " + clip.name + " (" + Mix_GetError() + ")");
  chunks_[&clip] = chunk;  // a failed clip stays silent instead of retrying every play
  return chunk;
}

int AudioSystem::FreeChannel() {
  for (int ch = 0; ch < channelCount_; ++ch) {
    if (g_finished[static_cast<size_t>(ch)].load() == started_[static_cast<size_t>(ch)]) return ch;
  }
  if (channelCount_ >= kMaxChannels) return -1;
  const int first = channelCount_;
  channelCount_ = gMix->AllocateChannels(std::min(kMaxChannels, channelCount_ * 2));
  return first < channelCount_ ? first : -1;
}

AudioSystem::VoiceId AudioSystem::StartVoice(AudioClip& clip, bool loop, float volume, bool oneShot) {
  JoinWorld();
  Prune();
  Record(clip, loop, volume, oneShot);
  Voice v;
  v.clip = &clip;
  v.loop = loop;
  if (deviceOpen_ && clip.samples() > 0) {
    if (Mix_Chunk* chunk = ChunkFor(clip)) {
      const int ch = FreeChannel();
      if (ch >= 0) {
        gMix->Volume(ch, ToMixVolume(volume));
        const uint32_t run = started_[static_cast<size_t>(ch)];
        if (gMix->PlayChannel(ch, chunk, loop ? -1 : 0) == ch) {
          ++started_[static_cast<size_t>(ch)];
          v.channel = ch;
          v.run = run;
        }
      }
    }
  }
  if (v.channel < 0) v.endTime = Time::unscaledTime() + clip.length();
  const VoiceId id = nextId_++;
  voices_.emplace(id, v);
  return id;
}

bool AudioSystem::Alive(const Voice& v) const {
  if (v.channel >= 0) return deviceOpen_ && g_finished[static_cast<size_t>(v.channel)].load() == v.run;
  return v.loop || Time::unscaledTime() < v.endTime;
}

bool AudioSystem::IsVoicePlaying(VoiceId id) const {
  auto it = voices_.find(id);
  return it != voices_.end() && Alive(it->second);
}

void AudioSystem::Halt(const Voice& v) {
  if (v.channel >= 0 && Alive(v)) gMix->HaltChannel(v.channel);
}

void AudioSystem::StopVoice(VoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  Halt(it->second);
  voices_.erase(it);
}

void AudioSystem::SetVoiceVolume(VoiceId id, float volume) {
  auto it = voices_.find(id);
  if (it == voices_.end() || it->second.channel < 0 || !Alive(it->second)) return;
  gMix->Volume(it->second.channel, ToMixVolume(volume));
}

void AudioSystem::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!deviceOpen_) return;
  if (paused) {
    gMix->Pause(-1);
  } else {
    gMix->Resume(-1);
  }
}

void AudioSystem::StopAll() {
  for (auto& [id, v] : voices_) Halt(v);
  voices_.clear();
}

int AudioSystem::activeVoiceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [this](const auto& e) { return Alive(e.second); }));
}

void AudioSystem::Prune() {
  std::erase_if(voices_, [this](const auto& e) { return !Alive(e.second); });
}

void AudioSystem::Record(const AudioClip& clip, bool loop, float volume, bool oneShot) {
  ++playCount_;
  ++countByClip_[clip.name];
  recent_.push_back(PlayRecord{clip.name, loop, oneShot, volume});
  if (recent_.size() > kRecentPlays) recent_.pop_front();
}

int AudioSystem::PlayCount(std::string_view clipName) const {
  auto it = countByClip_.find(clipName);
  return it == countByClip_.end() ? 0 : it->second;
}

void AudioSystem::ClearPlayLog() {
  playCount_ = 0;
  countByClip_.clear();
  recent_.clear();
}

void AudioSystem::ForgetClip(const AudioClip* clip) {
  AudioSystem* self = InstancePtr();
  if (!self) return;
  // Halt through the mixer first so every channel reports its finish; freeing a playing chunk does not.
  for (auto it = self->voices_.begin(); it != self->voices_.end();) {
    if (it->second.clip == clip) {
      self->Halt(it->second);
      it = self->voices_.erase(it);
    } else {
      ++it;
    }
  }
  auto c = self->chunks_.find(clip);
  if (c == self->chunks_.end()) return;
  if (c->second) gMix->FreeChunk(c->second);
  self->chunks_.erase(c);
}

void AudioSystem::Reset() {
  // The device stays open across resets; what was playing and what was heard do not.
  StopAll();
  ClearPlayLog();
}

}  // namespace engine
