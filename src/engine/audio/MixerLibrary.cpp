#include "engine/audio/MixerLibrary.h"

#include <SDL.h>

namespace engine {

namespace {
struct Opened {
  MixerLibrary table;
  bool ok = false;
  std::string error;
};

#if defined(__EMSCRIPTEN__)
Opened OpenNow() {
  Opened o;
  MixerLibrary& t = o.table;
  t.OpenAudio = &Mix_OpenAudio;
  t.CloseAudio = &Mix_CloseAudio;
  t.QuerySpec = &Mix_QuerySpec;
  t.AllocateChannels = &Mix_AllocateChannels;
  t.ChannelFinished = &Mix_ChannelFinished;
  t.SetPostMix = &Mix_SetPostMix;
  t.LoadWAV_RW = &Mix_LoadWAV_RW;
  t.FreeChunk = &Mix_FreeChunk;
  t.PlayChannel = &Mix_PlayChannel;
  t.HaltChannel = &Mix_HaltChannel;
  t.Playing = &Mix_Playing;
  t.Volume = &Mix_Volume;
  t.Pause = &Mix_Pause;
  t.Resume = &Mix_Resume;
  o.ok = true;
  return o;
}
#else
template <typename Fn>
bool Find(void* lib, const char* name, Fn* out, std::string* error) {
  *out = reinterpret_cast<Fn>(SDL_LoadFunction(lib, name));
  if (!*out && error->empty()) *error = std::string("no ") + name + " in SDL_mixer";
  return *out != nullptr;
}

Opened OpenNow() {
  Opened o;
  // Never closed: the mixer's thread and callbacks may run until the process ends.
  void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
  if (!lib) {
    o.error = std::string("cannot open SDL_mixer (") + SDL_GetError() + ")";
    return o;
  }
  MixerLibrary& t = o.table;
  std::string& e = o.error;
  o.ok = Find(lib, "Mix_OpenAudio", &t.OpenAudio, &e) & Find(lib, "Mix_CloseAudio", &t.CloseAudio, &e) &
         Find(lib, "Mix_QuerySpec", &t.QuerySpec, &e) & Find(lib, "Mix_AllocateChannels", &t.AllocateChannels, &e) &
         Find(lib, "Mix_ChannelFinished", &t.ChannelFinished, &e) & Find(lib, "Mix_SetPostMix", &t.SetPostMix, &e) &
         Find(lib, "Mix_LoadWAV_RW", &t.LoadWAV_RW, &e) & Find(lib, "Mix_FreeChunk", &t.FreeChunk, &e) &
         Find(lib, "Mix_PlayChannel", &t.PlayChannel, &e) & Find(lib, "Mix_HaltChannel", &t.HaltChannel, &e) &
         Find(lib, "Mix_Playing", &t.Playing, &e) & Find(lib, "Mix_Volume", &t.Volume, &e) &
         Find(lib, "Mix_Pause", &t.Pause, &e) & Find(lib, "Mix_Resume", &t.Resume, &e);
  return o;
}
#endif
}  // namespace

const MixerLibrary* MixerLibrary::Open(std::string* error) {
  static const Opened opened = OpenNow();
  if (!opened.ok && error) *error = opened.error;
  return opened.ok ? &opened.table : nullptr;
}

}  // namespace engine
