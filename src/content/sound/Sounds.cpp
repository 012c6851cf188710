#include "content/sound/Sounds.h"

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "content/sound/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

using namespace synth;

// Effects sit a little below full scale so overlapping one-shots have headroom in the mixer.
constexpr float kEffectPeak = 0.8f;

void Spring(Buffer& b) {
  // A soft "boing": a pitched sine bending down, with a wobble that gives it the spring.
  Add(b, Tone{.duration = 0.13f, .freq = 560, .freqEnd = 240, .amp = 0.8f, .attack = 0.004f, .decay = 0.07f,
              .wobbleHz = 28, .wobbleDepth = 0.06f});
  Add(b, Tone{.duration = 0.1f, .freq = 1120, .freqEnd = 480, .amp = 0.15f, .attack = 0.004f, .decay = 0.03f});
}

void Pop(Buffer& b) {
  // The merge pop: a noise click, then a tone jumping up.
  Add(b, Noise{.duration = 0.02f, .amp = 1.6f, .attack = 0.001f, .decay = 0.006f, .cutoff = 3500, .seed = 11});
  Add(b, Tone{.start = 0.005f, .duration = 0.145f, .freq = 320, .freqEnd = 960, .amp = 0.7f, .attack = 0.006f,
              .decay = 0.06f});
}

void Click(Buffer& b) {
  // A wooden click: two short, quickly damped partials of a wood block and a tick of noise.
  Add(b, Tone{.duration = 0.08f, .freq = 880, .amp = 0.7f, .attack = 0.0008f, .decay = 0.016f});
  Add(b, Tone{.duration = 0.05f, .freq = 2350, .amp = 0.35f, .attack = 0.0005f, .decay = 0.007f});
  Add(b, Noise{.duration = 0.01f, .amp = 0.8f, .attack = 0.0005f, .decay = 0.003f, .filter = Filter::BandPass,
               .cutoff = 3000, .resonance = 0.5f, .seed = 23});
}

void Chime(Buffer& b) {
  // A bright two-note chime: a bell's fifth, up.
  Add(b, Tone{.duration = 0.45f, .freq = Midi(88), .amp = 0.55f, .attack = 0.002f, .decay = 0.14f, .wave = Wave::Bell});
  Add(b, Tone{.start = 0.09f, .duration = 0.51f, .freq = Midi(95), .amp = 0.5f, .attack = 0.002f, .decay = 0.16f,
              .wave = Wave::Bell});
}

void Fanfare(Buffer& b) {
  // Grade-up: a rising C major arpeggio landing on a held chord.
  const float notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) {
    const float at = 0.1f * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = 1.0f - at, .freq = Midi(notes[i]), .amp = 0.32f, .attack = 0.01f,
                .decay = i == 3 ? 0.32f : 0.2f, .wobbleHz = 5.5f, .wobbleDepth = i == 3 ? 0.004f : 0,
                .wave = Wave::Soft});
  }
  Add(b, Tone{.start = 0.3f, .duration = 0.7f, .freq = Midi(60), .amp = 0.22f, .attack = 0.02f, .decay = 0.3f,
              .wave = Wave::Triangle});
}

void Whoosh(Buffer& b) {
  // Filtered noise whose band sweeps up, swelling and fading.
  Add(b, Noise{.duration = 0.5f, .amp = 1.0f, .attack = 0.22f, .decay = 0.12f, .filter = Filter::BandPass,
               .cutoff = 300, .cutoffEnd = 4500, .resonance = 0.35f, .seed = 37});
}

void Failed(Buffer& b) {
  // Down a C minor triad, the last note sagging.
  const float notes[] = {67, 63, 60};
  for (int i = 0; i < 3; ++i) {
    const float at = 0.22f * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = 1.0f - at, .freq = Midi(notes[i]), .freqEnd = i == 2 ? Midi(59.4f) : 0,
                .amp = 0.4f, .attack = 0.012f, .decay = i == 2 ? 0.35f : 0.16f, .wave = Wave::Triangle});
  }
}

void Bomb(Buffer& b) {
  // An explosion: a low noise burst closing down, under a falling thump.
  Add(b, Noise{.duration = 0.8f, .amp = 1.4f, .attack = 0.002f, .decay = 0.2f, .cutoff = 2200, .cutoffEnd = 140,
               .seed = 41});
  Add(b, Tone{.duration = 0.5f, .freq = 120, .freqEnd = 38, .amp = 0.8f, .attack = 0.002f, .decay = 0.13f});
}

void LockSweep(Buffer& b) {
  // A rising sweep with a soft octave above, swelling towards the top.
  Add(b, Tone{.duration = 1.2f, .freq = 220, .freqEnd = 1320, .amp = 0.45f, .attack = 0.7f, .decay = 0.5f,
              .wobbleHz = 7, .wobbleDepth = 0.01f, .wave = Wave::Triangle});
  Add(b, Tone{.duration = 1.2f, .freq = 440, .freqEnd = 2640, .amp = 0.15f, .attack = 0.8f, .decay = 0.4f});
}

void Nuclear(Buffer& b) {
  // A big boom: a wide noise blast, a deep thump and a long rumbling tail.
  Add(b, Noise{.duration = 2.6f, .amp = 1.3f, .attack = 0.003f, .decay = 0.7f, .cutoff = 3200, .cutoffEnd = 70,
               .seed = 53});
  Add(b, Noise{.duration = 0.25f, .amp = 0.6f, .attack = 0.001f, .decay = 0.05f, .filter = Filter::BandPass,
               .cutoff = 1800, .resonance = 0.6f, .seed = 59});
  Add(b, Tone{.duration = 1.0f, .freq = 90, .freqEnd = 28, .amp = 0.8f, .attack = 0.003f, .decay = 0.3f});
  Add(b, Tone{.start = 0.1f, .duration = 2.5f, .freq = 46, .amp = 0.35f, .attack = 0.15f, .decay = 0.9f,
              .wobbleHz = 3, .wobbleDepth = 0.05f});
}

void Excellent(Buffer& b) {
  // A fast rising major arpeggio, then sparkles drifting upwards.
  const float notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    const float at = 0.06f * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = 0.7f - at, .freq = Midi(notes[i]), .amp = 0.3f, .attack = 0.004f,
                .decay = 0.16f, .wave = Wave::Bell});
  }
  const float sparkles[] = {96, 100, 103, 101, 105, 108};
  for (int i = 0; i < 6; ++i) {
    const float at = 0.32f + 0.09f * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = std::min(0.2f, 1.0f - at), .freq = Midi(sparkles[i]), .amp = 0.12f,
                .attack = 0.002f, .decay = 0.04f});
  }
}

void Good(Buffer& b) {
  // A short rising three-note arpeggio.
  const float notes[] = {67, 71, 74};
  for (int i = 0; i < 3; ++i) {
    const float at = 0.08f * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = 0.45f - at, .freq = Midi(notes[i]), .amp = 0.4f, .attack = 0.004f,
                .decay = i == 2 ? 0.12f : 0.07f, .wave = Wave::Triangle});
  }
}

// The music's beat at 120 bpm, and its bar of four beats.
constexpr float kBeat = 0.5f;
constexpr float kBar = 4 * kBeat;

void Background(Buffer& b) {
  // A gentle C-pentatonic loop: 8 bars of 4 beats at 120 bpm = 16 s. Notes that ring past the end wrap to
  // the start, so the loop has no seam.
  // Roots of C, Am, F, G as pentatonic-friendly pads (F and G voiced without their 4th and 7th).
  const float chords[4][3] = {{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 62}};
  for (int bar = 0; bar < 8; ++bar) {
    const float at = kBar * static_cast<float>(bar);
    const auto& c = chords[bar / 2];
    for (float n : c) {
      // Each pad rings into the next bar, so the harmony breathes rather than pulses.
      Add(b, Tone{.start = at, .duration = kBar * 2, .freq = Midi(n), .amp = 0.09f, .attack = 0.5f, .decay = 2.5f,
                  .wobbleHz = 4.5f, .wobbleDepth = 0.002f},
          true);
    }
    Add(b, Tone{.start = at, .duration = kBar, .freq = Midi(c[0] - 12), .amp = 0.16f, .attack = 0.02f, .decay = 0.7f,
                .wave = Wave::Soft},
        true);
  }
  // The melody: scale steps of C D E G A in eighths; -1 rests. Two phrases, the second answering the first.
  const int kScale[] = {60, 62, 64, 67, 69, 72, 74, 76, 79};
  const int melody[64] = {4, -1, 3, 2, 3, -1, -1, -1, 2, -1, 3, 4, 5, -1, 4, -1,
                          3, -1, 2, 1, 2, -1, -1, -1, 1, -1, 2, 3, 2, -1, 0, -1,
                          4, -1, 5, 6, 5, -1, 4, -1, 3, -1, 4, 5, 6, -1, 7, -1,
                          6, -1, 5, 4, 3, -1, 2, -1, 1, -1, 2, 1, 0, -1, -1, -1};
  for (int i = 0; i < 64; ++i) {
    if (melody[i] < 0) continue;
    const float at = 0.5f * kBeat * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = 1.2f, .freq = Midi(static_cast<float>(kScale[melody[i]])), .amp = 0.14f,
                .attack = 0.01f, .decay = 0.35f, .wave = Wave::Bell},
        true);
  }
  Normalize(b, 0.5f);
}

struct Recipe {
  std::string_view path;
  float seconds;  // the clip's length, known before anything is synthesised
  void (*paint)(Buffer&);
};

constexpr Recipe kRecipes[] = {
    {"Music/ball_spring", 0.13f, Spring},  {"Music/ball_boom", 0.15f, Pop},      {"Music/ball_hitBall", 0.08f, Click},
    {"Music/ball_merge", 0.6f, Chime},     {"Music/CheckPoint", 1.0f, Fanfare}, {"Music/FFD", 0.5f, Whoosh},
    {"Music/Failed", 1.0f, Failed},        {"Music/Bomb", 0.8f, Bomb},          {"Music/GoToLock", 1.2f, LockSweep},
    {"Music/Nuclear", 2.6f, Nuclear},      {"Music/excellent", 1.0f, Excellent}, {"Music/good", 0.45f, Good},
    {kBackgroundMusicPath, 8 * kBar, Background}};

const Recipe* RecipeFor(std::string_view path) {
  for (const Recipe& r : kRecipes) {
    if (r.path == path) return &r;
  }
  return nullptr;
}

Buffer Synthesise(const Recipe& r) {
  Buffer b = Silence(r.seconds);
  r.paint(b);
  if (r.path != kBackgroundMusicPath) {
    FadeEdges(b, 0.002f);
    Normalize(b, kEffectPeak);
  }
  return b;
}

std::string ClipName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

}  // namespace

std::shared_ptr<engine::AudioClip> MakeSound(std::string_view path) {
  const Recipe* r = RecipeFor(path);
  return r ? engine::AudioClip::Create(ClipName(path), Synthesise(*r), kRate, 1) : nullptr;
}

void RegisterSounds() {
  // A clip is synthesised the first time it is played or listened to (a headless run never does), and
  // clips are immutable and the same every run, so one made before a re-registration (each test
  // registers afresh) is handed out again rather than made twice.
  static std::map<std::string_view, std::shared_ptr<engine::AudioClip>> made;
  for (const Recipe& r : kRecipes) {
    engine::Resources::RegisterGenerator<engine::AudioClip>(std::string(r.path), [&r] {
      std::shared_ptr<engine::AudioClip>& clip = made[r.path];
      if (!clip) {
        clip = engine::AudioClip::CreateLater(ClipName(r.path), static_cast<int>(Frames(r.seconds)), kRate, 1,
                                              [&r] { return Synthesise(r); });
      }
      return clip;
    });
  }
}

void PrepareSound(std::string_view path) {
  engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(path);
  if (clip && engine::AudioSystem::Get().hasDevice()) clip->data();
}

}  // namespace content
