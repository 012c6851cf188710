#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "content/sound/Sounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace {

using engine::AudioClip;

// Returns a bare pointer that the caller does not own, or null for a path with no sound.
AudioClip* Load(std::string_view path) { return engine::Resources::Load<AudioClip>(path); }

// Zero crossings per second over a stretch of the clip: a rough pitch, enough to tell up from down.
float CrossingRate(const AudioClip& c, float from, float to) {
  const auto& d = c.data();
  // The range is given in fractions of the clip, not seconds: 0.05 to 0.35 of a one-second clip at
  // 44100 Hz covers about samples 2205 to 15435. Samples are taken as one channel, and from must
  // be less than to.
  const size_t a = static_cast<size_t>(from * static_cast<float>(d.size()));
  const size_t b = static_cast<size_t>(to * static_cast<float>(d.size()));
  int n = 0;
  // Counts sign changes, with zero taken as positive. A pure tone crosses twice a cycle, so 440 Hz
  // gives a rate near 880.
  for (size_t i = a + 1; i < b; ++i) n += (d[i - 1] < 0) != (d[i] < 0);
  return static_cast<float>(n) / (static_cast<float>(b - a) / static_cast<float>(c.frequency()));
}

// Both length limits are inclusive. The path is a view, so it must point to text that outlives the
// tests, such as a literal.
struct ClipCase {
  std::string_view path;
  float minSeconds;
  float maxSeconds;
};

class SoundClips : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SoundClips, ResolvesAudibleAndBelowFullScale) {
  engine::World::ResetForTests();
  content::RegisterSounds();
  const ClipCase& c = GetParam();
  AudioClip* clip = Load(c.path);
  ASSERT_NE(clip, nullptr) << c.path;
  EXPECT_EQ(clip, Load(c.path));  // made once, then shared
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_GE(clip->length(), c.minSeconds);
  EXPECT_LE(clip->length(), c.maxSeconds);
  EXPECT_LT(clip->Peak(), 0.95f);  // headroom: no clipping, even with a little overlap
  // Peak alone would accept a single spike in silence; the RMS floor below asks for sound across
  // the clip.
  EXPECT_GT(clip->Peak(), 0.3f);
  EXPECT_GT(clip->Rms(), 0.02f);
  // NaN compares false with any number, so a peak search could pass over it; the samples are
  // therefore tested one by one.
  EXPECT_TRUE(std::all_of(clip->data().begin(), clip->data().end(), [](float s) { return std::isfinite(s); }));
  const float first = clip->data().front();
  const float last = clip->data().back();
  // Music wraps from its last sample to its first, so those two must agree. Effects start from and
  // end in silence, so each end must be near zero.
  if (c.path == content::kBackgroundMusicPath) {
    EXPECT_LT(std::fabs(last - first), 0.02f);  // the loop point has no step
  } else {
    EXPECT_LT(std::fabs(first), 0.01f);  // no click at either end
    EXPECT_LT(std::fabs(last), 0.01f);
  }

  // Kept for listening.
  const auto dir = std::filesystem::temp_directory_path() / "numbermerge-sounds";
  std::filesystem::create_directories(dir);
  const auto file = dir / (clip->name + ".wav");
  const std::vector<uint8_t> wav = clip->EncodeWav();
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // its path is printed.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                              static_cast<std::streamsize>(wav.size()));
  std::cout << "  wrote " << file.string() << "\n";
}

INSTANTIATE_TEST_SUITE_P(
    All, SoundClips,
    ::testing::Values(ClipCase{"Music/ball_spring", 0.08f, 0.2f}, ClipCase{"Music/ball_boom", 0.1f, 0.2f},
                      ClipCase{"Music/ball_hitBall", 0.05f, 0.12f}, ClipCase{"Music/ball_merge", 0.3f, 0.8f},
                      ClipCase{"Music/CheckPoint", 0.8f, 1.3f}, ClipCase{"Music/FFD", 0.3f, 0.8f},
                      ClipCase{"Music/Failed", 0.8f, 1.3f}, ClipCase{"Music/Bomb", 0.4f, 1.2f},
                      ClipCase{"Music/GoToLock", 1.0f, 1.5f}, ClipCase{"Music/Nuclear", 1.5f, 3.5f},
                      ClipCase{"Music/excellent", 0.6f, 1.3f}, ClipCase{"Music/good", 0.25f, 0.6f},
                      ClipCase{"Music/ui_click", 0.03f, 0.1f}, ClipCase{"Music/wheel_tick", 0.02f, 0.06f},
                      ClipCase{"Music/win_jingle", 0.8f, 1.3f}, ClipCase{"Music/coin", 0.2f, 0.5f},
                      ClipCase{"Music/packet_open", 0.5f, 0.9f}, ClipCase{"Music/chest_open", 0.7f, 1.1f},
                      ClipCase{"Music/rain_catch", 0.1f, 0.3f}, ClipCase{"Music/stack_drop", 0.1f, 0.25f},
                      ClipCase{"Music/stack_merge", 0.15f, 0.35f}, ClipCase{"Music/stack_clear", 0.9f, 1.5f},
                      // At least a minute of music before it repeats.
                      ClipCase{content::kBackgroundMusicPath, 60.0f, 70.0f}),
    [](const auto& p) { return std::string(p.param.path.substr(6)); });

TEST(Sounds, EverySoundTypeHasItsOwnClipAndUnknownPathsHaveNone) {
  engine::World::ResetForTests();
  content::RegisterSounds();
  ASSERT_EQ(content::kSoundEffectPaths.size(), 12u);
  for (size_t i = 0; i < content::kSoundEffectPaths.size(); ++i) {
    for (size_t j = i + 1; j < content::kSoundEffectPaths.size(); ++j) {
      EXPECT_NE(Load(content::kSoundEffectPaths[i])->data(), Load(content::kSoundEffectPaths[j])->data())
          << content::kSoundEffectPaths[i] << " sounds like " << content::kSoundEffectPaths[j];
    }
  }
  // The screens' effects differ from each other and from the field's.
  std::vector<std::string_view> all(content::kSoundEffectPaths.begin(), content::kSoundEffectPaths.end());
  all.insert(all.end(), content::kUiSoundPaths.begin(), content::kUiSoundPaths.end());
  for (size_t i = content::kSoundEffectPaths.size(); i < all.size(); ++i) {
    ASSERT_NE(Load(all[i]), nullptr) << all[i];
    for (size_t j = 0; j < i; ++j) EXPECT_NE(Load(all[i])->data(), Load(all[j])->data()) << all[i] << " sounds like " << all[j];
  }
  EXPECT_EQ(Load("Music/ball_merge")->name, "ball_merge");
  EXPECT_EQ(Load("Music/nope"), nullptr);
  EXPECT_EQ(content::MakeSound("Music/nope"), nullptr);
}

TEST(Sounds, PitchMovesTheWayEachSoundIsMeant) {
  engine::World::ResetForTests();
  content::RegisterSounds();
  struct Case {
    std::string_view path;
    bool rises;
  };
  const Case cases[] = {{"Music/ball_spring", false}, {"Music/Failed", false},   {"Music/GoToLock", true},
                        {"Music/good", true},         {"Music/CheckPoint", true}, {"Music/FFD", true},
                        {"Music/ball_boom", true}};
  for (const Case& c : cases) {
    const AudioClip& clip = *Load(c.path);
    // The two stretches leave out the first 5% and the last 10% of the clip, so its very start and
    // end do not sway the rates.
    const float early = CrossingRate(clip, 0.05f, 0.35f);
    const float late = CrossingRate(clip, 0.6f, 0.9f);
    // The rate must change by a factor of 1.2 to count: from 1000, a rising sound has to pass 1200
    // and a falling one drop below about 833.
    if (c.rises) {
      EXPECT_GT(late, early * 1.2f) << c.path;
    } else {
      EXPECT_LT(late * 1.2f, early) << c.path;
    }
  }
}

TEST(Sounds, BackgroundMusicLoopsOnTheMusicSource) {
  engine::World::ResetForTests();
  content::RegisterSounds();
  engine::AudioSystem::Get().Init(false);
  // The batch holds back waking until clip and loop are set. Nothing here calls Play, so the
  // source must start by itself.
  engine::World::Get().BeginBatch();
  auto* src = engine::GameObject::Create("audioBG")->AddComponent<engine::AudioSource>();
  src->clip = Load(content::kBackgroundMusicPath);
  src->loop = true;
  engine::World::Get().EndBatch();
  // 1200 frames, longer than the 17 s the music may last at most.
  for (int i = 0; i < 60 * 20; ++i) engine::World::Get().Frame(1.0f / 60.0f);  // 20 s: past one pass
  EXPECT_TRUE(src->isPlaying());
  // Starting over at the loop point does not count as another play.
  EXPECT_EQ(engine::AudioSystem::Get().PlayCount("bg"), 1);
}

// A registered clip tells its length before it is synthesised, and sounds exactly like the one made at once.
TEST(Sounds, ClipsAreMadeOnFirstUseAndSoundAsIfMadeAtOnce) {
  engine::World::ResetForTests();
  // Drops clips that earlier tests may already have had synthesised, so that this one sees their
  // first use.
  engine::Resources::Clear();
  content::RegisterSounds();
  std::vector<std::string_view> paths(content::kSoundEffectPaths.begin(), content::kSoundEffectPaths.end());
  paths.push_back(content::kBackgroundMusicPath);
  for (std::string_view path : paths) {
    const std::shared_ptr<AudioClip> now = content::MakeSound(path);
    ASSERT_NE(now, nullptr) << path;
    const AudioClip* later = Load(path);
    ASSERT_NE(later, nullptr) << path;
    // The length is read before data() is touched, then again after it, to show that the promised
    // length still holds once the samples exist.
    EXPECT_EQ(later->samples(), now->samples()) << path;
    EXPECT_FLOAT_EQ(later->length(), now->length()) << path;
    // Compares sample by sample with no tolerance, so synthesis must give identical results on
    // each run, noise included.
    EXPECT_EQ(later->data(), now->data()) << path;
    EXPECT_EQ(later->samples(), now->samples()) << path;
  }
}

}  // namespace
