#pragma once

#include <cstdint>
#include <vector>

// Small building blocks for the game's synthesised sounds: enveloped tones with pitch glides, filtered
// noise, and a final level. Everything is deterministic (own noise generator), so a clip sounds the
// same every run and never draws from the game's random sequence.
namespace content::synth {

inline constexpr int kRate = 44100;

using Buffer = std::vector<float>;

enum class Wave { Sine, Triangle, Soft, Bell };

struct Tone {
  float start = 0;       // seconds into the buffer
  float duration = 0.2f;
  float freq = 440;
  float freqEnd = 0;     // 0: no glide; otherwise an exponential glide to this by the end
  float amp = 0.5f;
  float attack = 0.005f;
  float decay = 1e9f;    // exponential time constant after the attack
  float wobbleHz = 0;    // pitch wobble (vibrato) rate
  float wobbleDepth = 0; // in fractions of the frequency
  Wave wave = Wave::Sine;
};

enum class Filter { LowPass, BandPass };

struct Noise {
  float start = 0;
  float duration = 0.1f;
  float amp = 0.5f;
  float attack = 0.002f;
  float decay = 1e9f;
  Filter filter = Filter::LowPass;
  float cutoff = 2000;     // Hz at the start
  float cutoffEnd = 0;     // 0: fixed; otherwise an exponential sweep to this
  float resonance = 0.7f;  // band-pass width: lower is narrower
  uint32_t seed = 1;
};

// Samples in so many seconds: the length of Silence(seconds).
long Frames(float seconds);
Buffer Silence(float seconds);
// Sound past the end wraps to the start when wrap is set (seamless loops); otherwise it is cut.
void Add(Buffer& buf, const Tone& t, bool wrap = false);
void Add(Buffer& buf, const Noise& n, bool wrap = false);
// Scales so the loudest sample is exactly peak.
void Normalize(Buffer& buf, float peak);
// Short linear fades so a clip never starts or stops on a step.
void FadeEdges(Buffer& buf, float seconds);

// Equal-tempered pitch: 69 = A4.
float Midi(float note);

}  // namespace content::synth
