#include "game/shell/UiSounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "game/data/GameData.h"

namespace game {

namespace {
engine::Ref<UiSounds>& Current() {
  static engine::Ref<UiSounds> current;
  return current;
}
}  // namespace

void UiSounds::Awake() { Current() = engine::Ref<UiSounds>(this); }

void UiSounds::OnDestroy() {
  if (Current().Get() == this) Current().Reset();
}

void UiSounds::Play(std::string_view clipPath, float volume) {
  UiSounds* self = Current().Get();
  if (!self || !self->source || !GameData::Instance().PlayerInfo().IsMucis) return;
  if (engine::AudioClip* clip = engine::Resources::Load<engine::AudioClip>(std::string(clipPath))) {
    self->source->PlayOneShot(clip, volume);
  }
}

void UiSounds::SpinTicks(float seconds, int ticks) {
  UiSounds* self = Current().Get();
  if (!self || ticks <= 0 || seconds <= 0) return;
  self->StopRoutine(self->ticks_);
  self->ticks_ = self->StartRoutine(self->Ticks(seconds, ticks));
}

engine::Routine UiSounds::Ticks(float seconds, int ticks) {
  // Tick k falls where a decelerating wheel (out-cubic) has turned k / ticks of its way.
  float last = 0;
  for (int k = 1; k <= ticks; ++k) {
    const float share = static_cast<float>(k) / static_cast<float>(ticks);
    const float at = seconds * (1.0f - std::cbrt(1.0f - share));
    co_await engine::WaitSeconds(std::max(0.0f, at - last));
    last = at;
    Play(kWheelTick, 0.8f);
  }
}

}  // namespace game
