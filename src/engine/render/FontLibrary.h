#pragma once

#include <string>

struct _TTF_Font;

namespace engine {

// The one UI font (with Chinese coverage): found through fontconfig unless a file is named
// (--font FILE). The file is loaded once (mapped on the desktop); faces opened from it are kept per pixel
// size and outline width.
class FontLibrary {
 public:
  static void SetFontFile(std::string path);  // empty: back to the fontconfig choice
  // The file in use, resolved on first call; empty when no usable font exists.
  static const std::string& FontFile();
  // Starts finding and reading the font on a thread of its own (fontconfig and a file of megabytes take a
  // first frame's worth of time); the first use waits for it.
  static void ResolveInBackground();
  // Null when no font can be opened (callers then draw no text). A face asked for to draw with stays open.
  static _TTF_Font* Get(int pixelSize, int outline = 0);
  // The same face, asked for only to measure with: fitting a label tries sizes it never draws.
  static _TTF_Font* GetForMeasuring(int pixelSize, int outline = 0);
  // Closes the faces only ever measured with that nobody asked for in the last idleFrames frames (a face of
  // a Chinese font holds a few hundred kB); returns how many. They open again when next asked for.
  static int CloseIdleMeasuringFaces(int idleFrames);
  static int OpenFaces();
  static void CloseAll();
  // How many times a font file has been read whole since start: once per file in use.
  static int FileReads();

  static std::string FindWithFontconfig();

 private:
  static _TTF_Font* Open(int pixelSize, int outline, bool toDraw);
};

}  // namespace engine
