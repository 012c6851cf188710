#include "content/sound/Sounds.h"

#include <algorithm>
#include <functional>
#include <iterator>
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

void UiClick(Buffer& b) {
  // A soft tap: a short rounded tone with a breath of noise, quieter in character than the wood click.
  Add(b, Tone{.duration = 0.06f, .freq = 1320, .freqEnd = 990, .amp = 0.6f, .attack = 0.001f, .decay = 0.014f,
              .wave = Wave::Soft});
  Add(b, Noise{.duration = 0.012f, .amp = 0.4f, .attack = 0.0005f, .decay = 0.004f, .filter = Filter::BandPass,
               .cutoff = 5000, .resonance = 0.5f, .seed = 71});
}

void WheelTick(Buffer& b) {
  // The wheel's peg passing the pointer: a bright, very short tick.
  Add(b, Tone{.duration = 0.035f, .freq = 2600, .amp = 0.6f, .attack = 0.0005f, .decay = 0.006f});
  Add(b, Noise{.duration = 0.01f, .amp = 0.8f, .attack = 0.0003f, .decay = 0.002f, .filter = Filter::BandPass,
               .cutoff = 6000, .resonance = 0.4f, .seed = 73});
}

void WinJingle(Buffer& b) {
  // A prize: G C E G C up in bell tones, the last one held with a shimmer.
  const float notes[] = {67, 72, 76, 79, 84};
  for (int i = 0; i < 5; ++i) {
    const float at = 0.09f * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = 1.1f - at, .freq = Midi(notes[i]), .amp = i == 4 ? 0.4f : 0.3f,
                .attack = 0.003f, .decay = i == 4 ? 0.35f : 0.12f, .wobbleHz = i == 4 ? 6.0f : 0,
                .wobbleDepth = i == 4 ? 0.004f : 0, .wave = Wave::Bell});
  }
}

void Coin(Buffer& b) {
  // The classic two-note coin: B5 then E6, square-ish bright.
  Add(b, Tone{.duration = 0.07f, .freq = Midi(83), .amp = 0.45f, .attack = 0.001f, .decay = 0.05f,
              .wave = Wave::Triangle});
  Add(b, Tone{.start = 0.06f, .duration = 0.29f, .freq = Midi(88), .amp = 0.5f, .attack = 0.001f, .decay = 0.1f,
              .wave = Wave::Triangle});
}

void PacketOpen(Buffer& b) {
  // Paper tearing open (a band of noise sweeping down), then a bright two-bell chime.
  Add(b, Noise{.duration = 0.18f, .amp = 0.9f, .attack = 0.005f, .decay = 0.06f, .filter = Filter::BandPass,
               .cutoff = 6000, .cutoffEnd = 1500, .resonance = 0.5f, .seed = 79});
  Add(b, Tone{.start = 0.12f, .duration = 0.58f, .freq = Midi(84), .amp = 0.4f, .attack = 0.002f, .decay = 0.18f,
              .wave = Wave::Bell});
  Add(b, Tone{.start = 0.2f, .duration = 0.5f, .freq = Midi(91), .amp = 0.35f, .attack = 0.002f, .decay = 0.18f,
              .wave = Wave::Bell});
}

void ChestOpen(Buffer& b) {
  // A lid creaking up (a low wobbling glide), a knock, then sparkles running up.
  Add(b, Tone{.duration = 0.3f, .freq = 180, .freqEnd = 320, .amp = 0.35f, .attack = 0.02f, .decay = 0.12f,
              .wobbleHz = 30, .wobbleDepth = 0.05f, .wave = Wave::Triangle});
  Add(b, Noise{.start = 0.28f, .duration = 0.05f, .amp = 0.9f, .attack = 0.001f, .decay = 0.015f, .cutoff = 900,
               .seed = 83});
  const float sparkles[] = {84, 88, 91, 96, 100};
  for (int i = 0; i < 5; ++i) {
    const float at = 0.32f + 0.06f * static_cast<float>(i);
    Add(b, Tone{.start = at, .duration = 0.9f - at, .freq = Midi(sparkles[i]), .amp = 0.22f, .attack = 0.002f,
                .decay = 0.1f, .wave = Wave::Bell});
  }
}

void RainCatch(Buffer& b) {
  // A packet caught from the rain: a quick upward pluck.
  Add(b, Tone{.duration = 0.2f, .freq = Midi(79), .freqEnd = Midi(86), .amp = 0.55f, .attack = 0.002f,
              .decay = 0.06f, .wave = Wave::Triangle});
  Add(b, Tone{.start = 0.03f, .duration = 0.17f, .freq = Midi(91), .amp = 0.2f, .attack = 0.002f, .decay = 0.05f,
              .wave = Wave::Bell});
}

void StackDrop(Buffer& b) {
  // A cube landing on the column: a dull wooden thud.
  Add(b, Tone{.duration = 0.16f, .freq = 210, .freqEnd = 120, .amp = 0.8f, .attack = 0.002f, .decay = 0.04f});
  Add(b, Noise{.duration = 0.04f, .amp = 0.7f, .attack = 0.001f, .decay = 0.01f, .cutoff = 1200, .seed = 89});
}

void StackMerge(Buffer& b) {
  // Two cubes joining: a snap, and a tone gliding up a fifth.
  Add(b, Noise{.duration = 0.02f, .amp = 1.2f, .attack = 0.001f, .decay = 0.005f, .cutoff = 4000, .seed = 97});
  Add(b, Tone{.start = 0.005f, .duration = 0.25f, .freq = Midi(67), .freqEnd = Midi(74), .amp = 0.6f,
              .attack = 0.004f, .decay = 0.08f, .wave = Wave::Soft});
}

void StackClear(Buffer& b) {
  // The column cleared by a 4096: a whoosh up under a bright chord.
  Add(b, Noise{.duration = 0.9f, .amp = 0.8f, .attack = 0.3f, .decay = 0.2f, .filter = Filter::BandPass,
               .cutoff = 400, .cutoffEnd = 6000, .resonance = 0.4f, .seed = 101});
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f}) {
    Add(b, Tone{.start = 0.35f, .duration = 0.85f, .freq = Midi(n), .amp = 0.22f, .attack = 0.01f, .decay = 0.3f,
                .wave = Wave::Bell});
  }
}

// The music's beat at 120 bpm, and its bar of four beats.
constexpr float kBeat = 0.5f;
constexpr float kBar = 4 * kBeat;

// Bars in the music before it repeats: four sections of eight, 64 s at 120 bpm.
constexpr int kMusicBars = 32;

void Background(Buffer& b) {
  // A gentle C-pentatonic piece in four sections (A, B, A', C) of 8 bars, 64 s before it repeats. Notes that
  // ring past the end wrap to the start, so the loop has no seam.
  // Pads: each section walks its own chords, two bars each (F and G voiced without their 4th and 7th).
  const float sections[4][4][3] = {
      {{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 62}},   // C  Am F  G
      {{41, 48, 57}, {43, 50, 62}, {45, 52, 60}, {40, 47, 55}},   // F  G  Am Em
      {{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 62}},   // C  Am F  G
      {{45, 52, 60}, {41, 48, 57}, {48, 55, 64}, {43, 50, 62}}};  // Am F  C  G
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const float at = kBar * static_cast<float>(bar);
    const auto& c = sections[bar / 8][(bar % 8) / 2];
    for (float n : c) {
      // Each pad rings into the next bar, so the harmony breathes rather than pulses.
      Add(b, Tone{.start = at, .duration = kBar * 2, .freq = Midi(n), .amp = 0.09f, .attack = 0.5f, .decay = 2.5f,
                  .wobbleHz = 4.5f, .wobbleDepth = 0.002f},
          true);
    }
    Add(b, Tone{.start = at, .duration = kBar, .freq = Midi(c[0] - 12), .amp = 0.16f, .attack = 0.02f, .decay = 0.7f,
                .wave = Wave::Soft},
        true);
    // From the second section on, a soft off-beat on the fifth keeps it moving.
    if (bar >= 8) {
      for (int k = 0; k < 4; ++k) {
        Add(b, Tone{.start = at + kBeat * (static_cast<float>(k) + 0.5f), .duration = 0.3f, .freq = Midi(c[1]),
                    .amp = 0.05f, .attack = 0.005f, .decay = 0.08f, .wave = Wave::Triangle},
            true);
      }
    }
  }
  // The melodies: scale steps of C D E G A in eighths; -1 rests. A is the first theme, B answers it higher,
  // A' is A with its ending lifted, C is a calmer line that leads back to the start.
  const int kScale[] = {60, 62, 64, 67, 69, 72, 74, 76, 79};
  const int themeA[64] = {4, -1, 3, 2, 3, -1, -1, -1, 2, -1, 3, 4, 5, -1, 4, -1,
                          3, -1, 2, 1, 2, -1, -1, -1, 1, -1, 2, 3, 2, -1, 0, -1,
                          4, -1, 5, 6, 5, -1, 4, -1, 3, -1, 4, 5, 6, -1, 7, -1,
                          6, -1, 5, 4, 3, -1, 2, -1, 1, -1, 2, 1, 0, -1, -1, -1};
  const int themeB[64] = {5, -1, -1, 6, 7, -1, 6, -1, 5, -1, 4, -1, 3, -1, -1, -1,
                          4, -1, -1, 5, 6, -1, 5, -1, 4, -1, 3, -1, 2, -1, -1, -1,
                          5, -1, 6, -1, 7, -1, 8, -1, 7, -1, 6, -1, 5, -1, 4, -1,
                          3, -1, 4, -1, 5, -1, 3, -1, 4, -1, -1, -1, -1, -1, -1, -1};
  int themeA2[64];
  std::copy(std::begin(themeA), std::end(themeA), std::begin(themeA2));
  const int lifted[8] = {5, -1, 6, 5, 7, -1, -1, -1};
  std::copy(std::begin(lifted), std::end(lifted), themeA2 + 56);
  const int themeC[64] = {2, -1, -1, -1, 3, -1, -1, -1, 4, -1, -1, -1, 3, -1, 2, -1,
                          1, -1, -1, -1, 2, -1, -1, -1, 3, -1, -1, -1, -1, -1, -1, -1,
                          2, -1, -1, -1, 3, -1, -1, -1, 4, -1, 5, -1, 4, -1, 3, -1,
                          2, -1, -1, -1, 1, -1, -1, -1, 0, -1, -1, -1, -1, -1, -1, -1};
  const int* themes[4] = {themeA, themeB, themeA2, themeC};
  for (int section = 0; section < 4; ++section) {
    const float sectionStart = 8 * kBar * static_cast<float>(section);
    for (int i = 0; i < 64; ++i) {
      const int step = themes[section][i];
      if (step < 0) continue;
      const float at = sectionStart + 0.5f * kBeat * static_cast<float>(i);
      Add(b, Tone{.start = at, .duration = 1.2f, .freq = Midi(static_cast<float>(kScale[step])), .amp = 0.14f,
                  .attack = 0.01f, .decay = 0.35f, .wave = Wave::Bell},
          true);
    }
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
    {"Music/ui_click", 0.06f, UiClick},    {"Music/wheel_tick", 0.035f, WheelTick},
    {"Music/win_jingle", 1.1f, WinJingle}, {"Music/coin", 0.35f, Coin},      {"Music/packet_open", 0.7f, PacketOpen},
    {"Music/chest_open", 0.9f, ChestOpen}, {"Music/rain_catch", 0.2f, RainCatch},
    {"Music/stack_drop", 0.16f, StackDrop}, {"Music/stack_merge", 0.25f, StackMerge},
    {"Music/stack_clear", 1.2f, StackClear},
    {kBackgroundMusicPath, kMusicBars * kBar, Background}};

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
