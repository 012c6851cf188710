#pragma once

#include <cstdint>
#include <functional>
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
  // A clip whose length is known now and whose sound is made the first time it is wanted (played on an
  // open device, measured, encoded): a generated clip that is never heard costs nothing.
  static std::shared_ptr<AudioClip> CreateLater(std::string name, int frames, int frequency, int channels,
                                                std::function<std::vector<float>()> make);

  std::string name;

  const std::vector<float>& data() const {
    if (make_) Make();
    return data_;
  }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Frames (one sample per channel).
  int samples() const { return make_ ? frames_ : static_cast<int>(data_.size()) / channels_; }
  float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0; }
  float Peak() const;
  float Rms() const;

  // A 16-bit PCM RIFF/WAVE image: what the mixer loads, and what a developer listens to.
  std::vector<uint8_t> EncodeWav() const;

 private:
  void Make() const;

  mutable std::vector<float> data_;
  mutable std::function<std::vector<float>()> make_;
  int frames_ = 0;  // the promised length while make_ waits
  int frequency_;
  int channels_;
};

}  // namespace engine
