#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "support/MappedLibrary.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::AudioSystem;
using engine::World;

std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
  std::vector<float> data(static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < data.size(); ++i) data[i] = 0.5f * std::sin(static_cast<float>(i) * 0.06f);
  return AudioClip::Create(name, std::move(data));
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame(1.0f / 60.0f);
}

// A source whose fields are set before it wakes, as a scene would set them.
AudioSource* MakeSource(AudioClip* clip, bool loop, bool playOnAwake) {
  World::Get().BeginBatch();
  auto* go = engine::GameObject::Create("Speaker");
  auto* src = go->AddComponent<AudioSource>();
  src->clip = clip;
  src->loop = loop;
  src->playOnAwake = playOnAwake;
  World::Get().EndBatch();
  return src;
}

// Silent play (as headless runs) and a real mixer on SDL's dummy output device.
enum class Output { Silent, DummyDevice };

class AudioSourceTest : public ::testing::TestWithParam<Output> {
 protected:
  // Returns false when this machine's SDL has no dummy driver (the test is then skipped).
  bool Open() {
    if (GetParam() == Output::Silent) return !AudioSystem::Get().Init(false);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const bool open = AudioSystem::Get().Init(true);
    unsetenv("SDL_AUDIODRIVER");
    return open;
  }
  void TearDown() override { AudioSystem::Get().Shutdown(); }
};

TEST_P(AudioSourceTest, OneShotsOverlapAndAllCount) {
  World::ResetForTests();
  if (!Open()) GTEST_SKIP() << "no SDL dummy audio driver";
  auto a = Tone("a", 0.3f);
  auto b = Tone("b", 0.3f);
  AudioSource* src = MakeSource(nullptr, false, false);
  src->volume = 0.8f;

  src->PlayOneShot(a.get());
  src->PlayOneShot(b.get(), 0.5f);
  src->PlayOneShot(a.get());

  AudioSystem& audio = AudioSystem::Get();
  EXPECT_EQ(audio.playCount(), 3);
  EXPECT_EQ(audio.PlayCount("a"), 2);
  EXPECT_EQ(audio.PlayCount("b"), 1);
  EXPECT_EQ(src->oneShotCount(), 3);
  EXPECT_EQ(audio.activeVoiceCount(), 3);  // none cut another off
  EXPECT_TRUE(src->isPlaying());
  ASSERT_NE(audio.LastPlayed(), nullptr);
  EXPECT_EQ(audio.LastPlayed()->clip, "a");
  EXPECT_TRUE(audio.LastPlayed()->oneShot);
  EXPECT_FLOAT_EQ(audio.recentPlays()[1].volume, 0.4f);

  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(audio.activeVoiceCount(), 0);

  if (GetParam() == Output::Silent) {
    // Silent voices end after their clip's length of game time.
    src->PlayOneShot(a.get());
    Frames(10);
    EXPECT_TRUE(src->isPlaying());
    Frames(20);
    EXPECT_FALSE(src->isPlaying());
  }
}

TEST_P(AudioSourceTest, LoopingSourceFollowsItsEnabledFlag) {
  World::ResetForTests();
  if (!Open()) GTEST_SKIP() << "no SDL dummy audio driver";
  auto music = Tone("bg", 0.2f);
  AudioSource* bg = MakeSource(music.get(), true, true);
  AudioSystem& audio = AudioSystem::Get();

  EXPECT_TRUE(bg->isPlaying());  // started by being enabled
  Frames(30);                    // well past the clip's length: it loops
  EXPECT_TRUE(bg->isPlaying());

  bg->SetEnabled(false);  // the music switch turned off: silence at once
  EXPECT_FALSE(bg->isPlaying());
  EXPECT_EQ(audio.activeVoiceCount(), 0);

  bg->SetEnabled(true);
  EXPECT_TRUE(bg->isPlaying());
  EXPECT_EQ(bg->playCount(), 2);
  EXPECT_TRUE(audio.LastPlayed()->loop);

  bg->Play();  // restarting replaces the voice instead of stacking a second loop
  EXPECT_EQ(audio.activeVoiceCount(), 1);

  bg->gameObject().SetActive(false);
  EXPECT_FALSE(bg->isPlaying());

  // A disabled source refuses to play and says so.
  bg->Play();
  EXPECT_FALSE(bg->isPlaying());
  EXPECT_TRUE(engine::Log::Contains("while disabled is ignored"));

  bg->gameObject().SetActive(true);
  EXPECT_TRUE(bg->isPlaying());
  engine::GameObject::Destroy(&bg->gameObject());
  Frames(1);
  EXPECT_EQ(audio.activeVoiceCount(), 0);
}

TEST_P(AudioSourceTest, ClipFreedWhilePlayingAndWorldResetLeaveNothingSounding) {
  World::ResetForTests();
  if (!Open()) GTEST_SKIP() << "no SDL dummy audio driver";
  auto clip = Tone("gone", 1.0f);
  AudioSource* src = MakeSource(clip.get(), true, true);
  src->PlayOneShot(clip.get());
  ASSERT_EQ(AudioSystem::Get().activeVoiceCount(), 2);

  clip.reset();  // the mixer's copy goes with it
  EXPECT_FALSE(src->isPlaying());
  src->clip = nullptr;

  auto other = Tone("other", 1.0f);
  src->PlayOneShot(other.get());
  EXPECT_TRUE(src->isPlaying());
  World::ResetForTests();
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 0);
  EXPECT_EQ(AudioSystem::Get().playCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioSourceTest, ::testing::Values(Output::Silent, Output::DummyDevice),
                         [](const auto& p) { return p.param == Output::Silent ? "Silent" : "DummyDevice"; });

TEST(AudioSystem, WithoutADeviceEverythingPlaysSilently) {
  World::ResetForTests();
  struct Case {
    const char* name;
    bool wantDevice;
    const char* driver;  // forced SDL audio driver; one that does not exist stands for a machine without sound
    bool expectWarning;
  };
  const Case cases[] = {{"headless", false, nullptr, false}, {"no such driver", true, "nm-no-such-driver", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::ResetForTests();
    engine::Log::ClearHistory();
    if (c.driver) setenv("SDL_AUDIODRIVER", c.driver, 1);
    EXPECT_FALSE(AudioSystem::Get().Init(c.wantDevice));
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(AudioSystem::Get().hasDevice());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);  // headless never opens SDL audio; a failed open is undone
    EXPECT_EQ(engine::Log::Contains("sounds play silently"), c.expectWarning);

    auto clip = Tone("quiet", 0.1f);
    AudioSource* src = MakeSource(clip.get(), false, true);
    EXPECT_TRUE(src->isPlaying());
    src->PlayOneShot(clip.get());
    EXPECT_EQ(AudioSystem::Get().PlayCount("quiet"), 2);
    Frames(10);
    EXPECT_FALSE(src->isPlaying());
    AudioSystem::Get().Shutdown();
  }
}

// A driver that starts but a device that will not open: SDL audio is kept (stopping it waits out the
// driver's device watcher) and given back once at Shutdown, however often the opening was tried.
TEST(AudioSystem, AMixerThatCannotOpenKeepsSdlAudioUntilShutdown) {
  World::ResetForTests();
  engine::Log::ClearHistory();
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "nm-no-such-device", 1);
  const bool opened = AudioSystem::Get().Init(true);
  const bool second = AudioSystem::Get().Init(true);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("AUDIODEV");
  if (engine::Log::Contains("no sound device")) GTEST_SKIP() << "no ALSA driver here";
  EXPECT_FALSE(opened);
  EXPECT_FALSE(second);
  EXPECT_TRUE(engine::Log::Contains("could not open the mixer"));
  EXPECT_FALSE(AudioSystem::Get().hasDevice());
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  auto clip = Tone("quiet", 0.1f);
  AudioSource* src = MakeSource(clip.get(), false, true);
  EXPECT_TRUE(src->isPlaying());
  Frames(10);
  EXPECT_FALSE(src->isPlaying());
  AudioSystem::Get().Shutdown();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(AudioClip, WavImageCarriesTheSamples) {
  World::ResetForTests();
  auto clip = AudioClip::Create("w", {0.0f, 1.0f, -1.0f, 0.5f}, 22050, 2);
  EXPECT_EQ(clip->samples(), 2);
  EXPECT_FLOAT_EQ(clip->length(), 2.0f / 22050.0f);
  const std::vector<uint8_t> wav = clip->EncodeWav();
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
  EXPECT_EQ(wav[22], 2);                                              // channels
  EXPECT_EQ(wav[24] | (wav[25] << 8), 22050);                         // rate
  auto sample = [&](int i) { return static_cast<int16_t>(wav[44 + 2 * i] | (wav[45 + 2 * i] << 8)); };
  EXPECT_EQ(sample(0), 0);
  EXPECT_EQ(sample(1), 32767);
  EXPECT_EQ(sample(2), -32767);
  EXPECT_EQ(sample(3), 16384);
}

// A clip made later is made once, when its sound is first wanted; its length is known before.
TEST(AudioClipLater, MadeOnceWhenItsSoundIsWanted) {
  int made = 0;
  auto clip = AudioClip::CreateLater("later", 4, 8000, 2, [&made] {
    ++made;
    return std::vector<float>{0.5f, -0.25f, 0, 0, 1, 0, 0, 0};
  });
  EXPECT_EQ(clip->samples(), 4);
  EXPECT_FLOAT_EQ(clip->length(), 4.0f / 8000);
  EXPECT_EQ(made, 0);
  EXPECT_FLOAT_EQ(clip->Peak(), 1.0f);
  EXPECT_EQ(made, 1);
  EXPECT_EQ(clip->data().size(), 8u);
  EXPECT_EQ(clip->EncodeWav().size(), 44u + 16);
  EXPECT_EQ(made, 1);

  // A maker that falls short of the promised length is padded with silence, so callers that were told
  // the length are never surprised.
  auto shorter = AudioClip::CreateLater("short", 3, 8000, 1, [] { return std::vector<float>{0.5f}; });
  EXPECT_EQ(shorter->data(), (std::vector<float>{0.5f, 0, 0}));
  EXPECT_EQ(shorter->samples(), 3);
}

}  // namespace

namespace {
bool MixerInThisProcess() { return testing_support::IsLibraryMapped("libSDL2_mixer"); }
}  // namespace

// The mixer and its codec libraries cost the start-up a tenth of its time before the first frame, so the
// program does not load them: the first Init that wants a device does.
TEST(AudioSystem, TheMixerLibraryIsLoadedByTheFirstInitThatWantsADevice) {
  World::ResetForTests();
  if (testing::UnitTest::GetInstance()->test_to_run_count() > 1)
    GTEST_SKIP() << "needs a process of its own (ctest gives it one)";
  EXPECT_FALSE(MixerInThisProcess());
  EXPECT_FALSE(AudioSystem::Get().Init(false));
  EXPECT_FALSE(MixerInThisProcess());
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const bool open = AudioSystem::Get().Init(true);
  unsetenv("SDL_AUDIODRIVER");
  if (!open) GTEST_SKIP() << "no SDL dummy audio driver";
  EXPECT_TRUE(MixerInThisProcess());
  auto clip = Tone("heard", 0.2f);
  AudioSource* src = MakeSource(clip.get(), false, true);
  EXPECT_TRUE(src->isPlaying());
  EXPECT_EQ(AudioSystem::Get().activeVoiceCount(), 1);
  AudioSystem::Get().Shutdown();
}
