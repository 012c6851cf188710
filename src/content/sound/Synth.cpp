#include "content/sound/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace content::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kRelease = 0.008f;  // every event ends on a ramp, never a step

// A table sine: plenty accurate for sound (error near 1e-6) and far cheaper than libm per sample.
double FastSin(double phase) {
  constexpr int kSize = 4096;
  static const std::array<float, kSize + 1> table = [] {
    std::array<float, kSize + 1> t{};
    for (int i = 0; i <= kSize; ++i) t[static_cast<size_t>(i)] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    return t;
  }();
  const double x = phase * (kSize / kTwoPi);  // phases are never negative: truncation is floor
  const auto whole = static_cast<long long>(x);
  const auto i = static_cast<size_t>(whole & (kSize - 1));
  const double frac = x - static_cast<double>(whole);
  return table[i] + (table[i + 1] - table[i]) * frac;
}

double FastCos(double phase) { return FastSin(phase + kTwoPi / 4); }

float Envelope(float t, float duration, float attack, float decay) {
  const float a = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
  const float d = std::exp(-std::max(0.0f, t - attack) / decay);
  const float r = std::clamp((duration - t) / kRelease, 0.0f, 1.0f);
  return a * d * r;
}

void Put(Buffer& buf, long index, float v, bool wrap) {
  const long n = static_cast<long>(buf.size());
  if (n == 0) return;
  if (wrap) {
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  buf[static_cast<size_t>(index)] += v;
}

}  // namespace

long Frames(float seconds) { return std::lround(seconds * kRate); }

Buffer Silence(float seconds) { return Buffer(static_cast<size_t>(Frames(seconds)), 0.0f); }

void Add(Buffer& buf, const Tone& t, bool wrap) {
  // Glides, decays and partial fades are stepped by constant factors, and harmonics come from the
  // Chebyshev recurrence, so a long note costs a few table look-ups per sample (the 16 s loop is the
  // heaviest clip and is made on first load).
  const long first = std::lround(t.start * kRate);
  const long count = std::lround(t.duration * kRate);
  const long size = static_cast<long>(buf.size());
  if (count <= 0 || size == 0) return;
  // Where the next sample lands; a cut note simply stops at the buffer's end.
  long at = first;
  if (wrap) at = ((at % size) + size) % size;
  const long stop = wrap ? count : std::min(count, size - first);
  const float ratio = t.freqEnd > 0 ? t.freqEnd / t.freq : 1.0f;
  const double glide = std::pow(static_cast<double>(ratio), 1.0 / static_cast<double>(count));
  const double decayStep = std::exp(-1.0 / (static_cast<double>(t.decay) * kRate));
  const double bell2Step = std::exp(-9.0 / kRate);
  const double bell3Step = std::exp(-18.0 / kRate);
  const long attackEnd = std::lround(t.attack * kRate);
  const long releaseStart = count - std::lround(kRelease * kRate);
  double f = t.freq, decay = 1.0, bell2 = 1.0, bell3 = 1.0;
  double phase = 0;
  for (long i = 0; i < stop; ++i) {
    double fi = f;
    if (t.wobbleDepth > 0) fi *= 1.0 + t.wobbleDepth * FastSin(kTwoPi * t.wobbleHz * static_cast<double>(i) / kRate);
    phase += kTwoPi * fi / kRate;
    // 100 turns is a whole number of turns of every partial (the bell's 2.76 and 5.4 included).
    if (phase > kTwoPi * 100) phase -= kTwoPi * 100;
    f *= glide;

    float env = static_cast<float>(decay);
    if (i < attackEnd) {
      env = static_cast<float>(i) / static_cast<float>(attackEnd);
    } else {
      decay *= decayStep;
    }
    if (i > releaseStart) env *= static_cast<float>(count - i) / static_cast<float>(count - releaseStart);

    float s = 0;
    const double s1 = FastSin(phase);
    switch (t.wave) {
      case Wave::Sine:
        s = static_cast<float>(s1);
        break;
      case Wave::Triangle: {
        // Band-limited: odd harmonics 1, 3, 5, 7 at 1/n^2 with alternating signs, so high notes do not alias.
        const double c2 = 2.0 * FastCos(phase);
        double prev = 0, cur = s1, sum = 0;
        for (int n = 1; n <= 7; ++n) {
          if (n % 2) sum += ((n / 2) % 2 ? -1.0 : 1.0) * cur / (n * n);
          const double next = c2 * cur - prev;
          prev = cur;
          cur = next;
        }
        s = static_cast<float>(sum * 0.81);
        break;
      }
      case Wave::Soft: {
        const double c2 = 2.0 * FastCos(phase);
        const double h2 = c2 * s1;
        const double h3 = c2 * h2 - s1;
        s = static_cast<float>(0.75 * s1 + 0.2 * h2 + 0.1 * h3);
        break;
      }
      case Wave::Bell:
        // Inharmonic partials that die faster than the fundamental give the metallic strike.
        s = static_cast<float>(0.7 * s1 + 0.25 * FastSin(2.76 * phase) * bell2 + 0.12 * FastSin(5.4 * phase) * bell3);
        bell2 *= bell2Step;
        bell3 *= bell3Step;
        break;
    }
    if (at >= 0) buf[static_cast<size_t>(at)] += t.amp * env * s;
    if (++at == size && wrap) at = 0;
  }
}

void Add(Buffer& buf, const Noise& n, bool wrap) {
  const long first = std::lround(n.start * kRate);
  const long count = std::lround(n.duration * kRate);
  const float ratio = n.cutoffEnd > 0 ? n.cutoffEnd / n.cutoff : 1.0f;
  uint32_t state = n.seed ? n.seed : 1u;
  // Chamberlin state-variable filter: one cheap structure for both low- and band-pass.
  float low = 0, band = 0;
  for (long i = 0; i < count; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
    const float time = static_cast<float>(i) / kRate;
    const float fc = std::min(n.cutoff * std::pow(ratio, time / n.duration), kRate / 6.0f);
    const float f = 2.0f * std::sin(std::numbers::pi_v<float> * fc / kRate);
    const float high = white - low - n.resonance * band;
    band += f * high;
    low += f * band;
    const float out = n.filter == Filter::LowPass ? low : band;
    Put(buf, first + i, n.amp * Envelope(time, n.duration, n.attack, n.decay) * out, wrap);
  }
}

void Normalize(Buffer& buf, float peak) {
  float loudest = 0;
  for (float s : buf) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0) return;
  const float k = peak / loudest;
  for (float& s : buf) s *= k;
}

void FadeEdges(Buffer& buf, float seconds) {
  const size_t n = std::min(buf.size() / 2, static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    buf[i] *= g;
    buf[buf.size() - 1 - i] *= g;
  }
}

float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace content::synth
