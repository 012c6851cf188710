#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held as float PCM (interleaved, -1..1). The mixer's copy is made by AudioSystem the first
// time the clip plays on an open device, so a headless run never converts anything.
class AudioClip {
 public:
  AudioClip(std::string name, std::vector<float> data, int frequency, int channels);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> data, int frequency = 44100,
                                           int channels = 1);

  std::string name;

  const std::vector<float>& data() const { return data_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Frames (one sample per channel).
  int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
  float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0; }
  float Peak() const;
  float Rms() const;

  // A 16-bit PCM RIFF/WAVE image: what the mixer loads, and what a developer listens to.
  std::vector<uint8_t> EncodeWav() const;

 private:
  std::vector<float> data_;
  int frequency_;
  int channels_;
};

}  // namespace engine
