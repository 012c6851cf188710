#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

// The one-shot player of the screens and the stacking mode (button clicks, wheel ticks, prizes, coins,
// packets, chests): one object of the scene with its own source, heard only while the player's sound
// setting is on. Without it in the scene every call does nothing.
class UiSounds : public engine::Component {
 public:
  NM_COMPONENT_CLONE(UiSounds)

  // The effects by resource path.
  static constexpr std::string_view kClick = "Music/ui_click";
  static constexpr std::string_view kWheelTick = "Music/wheel_tick";
  static constexpr std::string_view kWin = "Music/win_jingle";
  static constexpr std::string_view kCoin = "Music/coin";
  static constexpr std::string_view kPacket = "Music/packet_open";
  static constexpr std::string_view kChest = "Music/chest_open";
  static constexpr std::string_view kRain = "Music/rain_catch";
  static constexpr std::string_view kStackDrop = "Music/stack_drop";
  static constexpr std::string_view kStackMerge = "Music/stack_merge";
  static constexpr std::string_view kStackClear = "Music/stack_clear";

  engine::AudioSource* source = nullptr;

  static void Play(std::string_view clipPath, float volume = 1);
  // Ticks of a spinning wheel over so many seconds, slowing down towards the end as the wheel does.
  static void SpinTicks(float seconds, int ticks);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Ticks(float seconds, int ticks);
  engine::RoutineHandle ticks_;
};

}  // namespace game
