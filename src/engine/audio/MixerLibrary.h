#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

// SDL_mixer's entry points, found when sound is first wanted. On the desktop the library is opened then
// rather than by the loader before main: it and the codec libraries it pulls in are a tenth of the time
// before the first frame. The browser build links it in and opens nothing.
class MixerLibrary {
 public:
  // The table, opened once; null when the library or one of its entry points is missing (error says which).
  static const MixerLibrary* Open(std::string* error);

  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_ChannelFinished) ChannelFinished = nullptr;
  decltype(&Mix_SetPostMix) SetPostMix = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
};

}  // namespace engine
