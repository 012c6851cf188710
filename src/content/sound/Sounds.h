#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace content {

// The effect clips in sound-type order (index = the game's SoundType value).
inline constexpr std::array<std::string_view, 12> kSoundEffectPaths = {
    "Music/ball_spring", "Music/ball_boom", "Music/ball_hitBall", "Music/ball_merge",
    "Music/CheckPoint",  "Music/FFD",       "Music/Failed",       "Music/Bomb",
    "Music/GoToLock",    "Music/Nuclear",   "Music/excellent",    "Music/good"};

// The screens' and the stacking mode's effects, played through the game's one-shot player (UiSounds).
inline constexpr std::array<std::string_view, 10> kUiSoundPaths = {
    "Music/ui_click",  "Music/wheel_tick", "Music/win_jingle", "Music/coin",       "Music/packet_open",
    "Music/chest_open", "Music/rain_catch", "Music/stack_drop", "Music/stack_merge", "Music/stack_clear"};

// The looping background music the play field's music source carries.
inline constexpr std::string_view kBackgroundMusicPath = "Music/bg";

// Makes the clip for one of the paths above (nullptr for any other path).
std::shared_ptr<engine::AudioClip> MakeSound(std::string_view path);

// Registers every clip as a resource; its sound is synthesised the first time it is wanted.
void RegisterSounds();

// Loads a registered clip and, when it will be heard (a sound device is open), synthesises it now, so
// the loading screen rather than the first merge pays for it.
void PrepareSound(std::string_view path);

}  // namespace content
