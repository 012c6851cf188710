#include "engine/render/ImageLibrary.h"

#include <SDL.h>

namespace engine {

namespace {
struct Opened {
  ImageLibrary table;
  bool ok = false;
  std::string error;
};

Opened OpenNow() {
  Opened o;
#if defined(__EMSCRIPTEN__)
  o.table.Load_RW = &IMG_Load_RW;
  o.table.SavePNG = &IMG_SavePNG;
  o.ok = true;
#else
  // Never closed: decoded pictures need nothing of it, but a second open would cost the same again.
  void* lib = SDL_LoadObject("libSDL2_image-2.0.so.0");
  if (!lib) {
    o.error = std::string("cannot open SDL_image (") + SDL_GetError() + ")";
    return o;
  }
  o.table.Load_RW = reinterpret_cast<decltype(&IMG_Load_RW)>(SDL_LoadFunction(lib, "IMG_Load_RW"));
  o.table.SavePNG = reinterpret_cast<decltype(&IMG_SavePNG)>(SDL_LoadFunction(lib, "IMG_SavePNG"));
  o.ok = o.table.Load_RW && o.table.SavePNG;
  if (!o.ok) o.error = "SDL_image lacks IMG_Load_RW or IMG_SavePNG";
#endif
  return o;
}
}  // namespace

const ImageLibrary* ImageLibrary::Open(std::string* error) {
  static const Opened opened = OpenNow();
  if (!opened.ok && error) *error = opened.error;
  return opened.ok ? &opened.table : nullptr;
}

}  // namespace engine
