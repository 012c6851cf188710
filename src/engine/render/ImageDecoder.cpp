#include "engine/render/ImageDecoder.h"

#include <SDL2/SDL.h>

#include <climits>
#include <cstring>

#include "engine/render/ImageLibrary.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture> ImageDecoder::Decode(std::string_view bytes) {
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  const ImageLibrary* image = ImageLibrary::Open(nullptr);
  if (!image) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return nullptr;
  SDL_Surface* loaded = image->Load_RW(rw, 1);
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h);
  const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
  SDL_LockSurface(rgba);
  // Both keep the top row first.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(tex->pixels().data() + y * rowBytes, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                rowBytes);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  tex->MarkChanged();
  return tex;
}

}  // namespace engine
