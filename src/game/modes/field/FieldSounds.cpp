/*
 * Plays one-shot effects and triggers vibration, each behind its own player setting. Play turns
 * the SoundType into an index into clip and calls LoadClips when that slot is empty. Vibrate
 * starts a countdown that Tick runs down, so without regular Tick calls only the first vibration
 * would come through.
 */
#include "game/modes/field/FieldSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/Resources.h"
#include "game/data/GameData.h"
#include "game/platform/android/AdControl.h"

namespace game {

namespace {

// The order must follow the SoundType values, since name i fills clip i. A new effect needs both
// arrays enlarged.
constexpr const char* kClipNames[12] = {"Music/ball_spring", "Music/ball_boom", "Music/ball_hitBall",
                                        "Music/ball_merge",  "Music/CheckPoint", "Music/FFD",
                                        "Music/Failed",      "Music/Bomb",       "Music/GoToLock",
                                        "Music/Nuclear",     "Music/excellent",  "Music/good"};

}  // namespace

void FieldSounds::LoadClips() {
  for (size_t i = 0; i < clip.size(); ++i) {
    // Filled slots are kept; a clip that failed to load stays null and is tried again at the next
    // Play that needs it.
    if (!clip[i]) clip[i] = engine::Resources::Load<engine::AudioClip>(kClipNames[i]);
  }
}

void FieldSounds::Play(engine::AudioSource* source, SoundType type) {
  if (!GameData::Instance().PlayerInfo().IsMucis) return;
  const int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(clip.size())) return;
  if (!clip[static_cast<size_t>(i)]) LoadClips();
  if (source && clip[static_cast<size_t>(i)]) source->PlayOneShot(clip[static_cast<size_t>(i)]);
}

void FieldSounds::Vibrate() {
  // A call refused by the setting does not start the half-second pause.
  if (vibrateTime > 0 || !GameData::Instance().PlayerInfo().IsShake) return;
  vibrateTime = 0.5f;
  AdControl::Instance().Vibrate();
}

void FieldSounds::Tick(float dt) {
  if (vibrateTime > 0) vibrateTime -= dt;
}

}  // namespace game
