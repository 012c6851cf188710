// numbermerge_icon: paints the program's icon with the game's own painter and writes it as PNG files,
// one per size, for the desktop's icon theme: OUTDIR/<N>x<N>/apps/numbermerge.png.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/art/AppIconArt.h"
#include "engine/render/Texture.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: numbermerge_icon OUTDIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int i = 2; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 4096) {
      std::fprintf(stderr, "numbermerge_icon: bad size %s\n", argv[i]);
      return 2;
    }
    auto tex = content::AppIconArt::Draw(size);
    std::vector<uint8_t>& px = tex->pixels();
    const std::filesystem::path dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    const std::string file = (dir / "numbermerge.png").string();
    const bool ok = s && IMG_SavePNG(s, file.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!ok) {
      std::fprintf(stderr, "numbermerge_icon: cannot write %s: %s\n", file.c_str(), SDL_GetError());
      return 1;
    }
  }
  return 0;
}
