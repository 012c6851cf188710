#pragma once

#include <string>

struct _TTF_Font;

namespace engine {

// The one UI font (with Chinese coverage): found through fontconfig unless a file is named
// (--font FILE). The file is read into memory once; faces opened from it are kept per pixel size and
// outline width.
class FontLibrary {
 public:
  static void SetFontFile(std::string path);  // empty: back to the fontconfig choice
  // The file in use, resolved on first call; empty when no usable font exists.
  static const std::string& FontFile();
  // Starts finding and reading the font on a thread of its own (fontconfig and a file of megabytes take a
  // first frame's worth of time); the first use waits for it.
  static void ResolveInBackground();
  // Null when no font can be opened (callers then draw no text).
  static _TTF_Font* Get(int pixelSize, int outline = 0);
  static void CloseAll();
  // How many times a font file has been read whole since start: once per file in use.
  static int FileReads();

  static std::string FindWithFontconfig();
};

}  // namespace engine
