/*
 * Holds a sound as float samples, either given at once or produced on demand. Peak, Rms and
 * EncodeWav read through data(), which runs Make while a generator is waiting; until then
 * samples() and length() answer from the promised frame count. EncodeWav builds a complete WAV
 * image in memory.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {

void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xffff);
  PutU16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

// At least one channel is kept, because samples() divides by the count.
AudioClip::AudioClip(std::string clipName, std::vector<float> data, int frequency, int channels)
    : name(std::move(clipName)), data_(std::move(data)), frequency_(frequency), channels_(channels < 1 ? 1 : channels) {}

AudioClip::~AudioClip() {
  // The mixer may still hold a converted copy; it must not outlive the clip.
  AudioSystem::ForgetClip(this);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string clipName, std::vector<float> data, int frequency,
                                             int channels) {
  return std::make_shared<AudioClip>(std::move(clipName), std::move(data), frequency, channels);
}

std::shared_ptr<AudioClip> AudioClip::CreateLater(std::string clipName, int frames, int frequency, int channels,
                                                  std::function<std::vector<float>()> make) {
  auto clip = std::make_shared<AudioClip>(std::move(clipName), std::vector<float>{}, frequency, channels);
  clip->frames_ = std::max(0, frames);
  clip->make_ = std::move(make);
  return clip;
}

void AudioClip::Make() const {
  // make_ is emptied before the generator runs, so it runs once and a data() call from inside it
  // does not recurse.
  std::vector<float> made = std::exchange(make_, nullptr)();
  // The promised length is what callers were told: the sound is fitted to it.
  made.resize(static_cast<size_t>(frames_) * static_cast<size_t>(channels_), 0.0f);
  data_ = std::move(made);
}

float AudioClip::Peak() const {
  float peak = 0;
  for (float s : data()) peak = std::max(peak, std::fabs(s));
  return peak;
}

float AudioClip::Rms() const {
  const std::vector<float>& d = data();
  if (d.empty()) return 0;
  double sum = 0;
  for (float s : d) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(d.size())));
}

std::vector<uint8_t> AudioClip::EncodeWav() const {
  const std::vector<float>& d = data();
  // Two bytes per sample, counted over all channels.
  const uint32_t dataBytes = static_cast<uint32_t>(d.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own first 8 bytes: 44 header bytes - 8 = 36.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, static_cast<uint32_t>(channels_));
  PutU32(out, static_cast<uint32_t>(frequency_));
  // Bytes per second: 44100 Hz mono gives 88200.
  PutU32(out, static_cast<uint32_t>(frequency_ * channels_ * 2));
  PutU16(out, static_cast<uint32_t>(channels_ * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  for (float s : d) {
    // Louder samples are clipped, since 1.5 * 32767 would not fit in 16 bits. Scaling by 32767
    // maps -1 to -32767, so -32768 is never written.
    const float c = std::clamp(s, -1.0f, 1.0f);
    const auto v = static_cast<int16_t>(std::lround(c * 32767.0f));
    PutU16(out, static_cast<uint16_t>(v));
  }
  return out;
}

}  // namespace engine
