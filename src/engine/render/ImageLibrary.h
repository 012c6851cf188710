#pragma once

#include <SDL_image.h>

#include <string>

namespace engine {

// SDL_image's entry points, found when a picture is first decoded or saved. On the desktop the library is
// opened then rather than by the loader before main: it and its codec libraries (TIFF, WebP, JPEG and
// theirs) are a share of the time before the first frame, and the game decodes no file at start. The
// browser build links it in and opens nothing.
class ImageLibrary {
 public:
  // The table, opened once; null when the library or one of its entry points is missing (error says which).
  static const ImageLibrary* Open(std::string* error);

  decltype(&IMG_Load_RW) Load_RW = nullptr;
  decltype(&IMG_SavePNG) SavePNG = nullptr;
};

}  // namespace engine
