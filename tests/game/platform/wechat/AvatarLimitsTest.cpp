// Avatar pictures are sized from their header before any decoding: a small file cannot claim gigabytes.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <string>

#include "engine/render/Texture.h"
#include "game/platform/wechat/AvatarDecoder.h"

using game::AvatarDecoder;

namespace {

// PNG header integers are big-endian, so the high byte goes first: 20000 is 0x4E20 and becomes 00
// 00 4E 20.
std::string Be32(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A real PNG from SDL_image, optionally with its header's size rewritten.
std::string Png(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
  std::string out;
  // The path is fixed, so each call overwrites the picture left by the one before.
  const std::string path = std::string(::testing::TempDir()) + "/avatar-limits.png";
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  // Binary mode and a counted append keep zero bytes and line-end bytes as they are in the file.
  FILE* f = std::fopen(path.c_str(), "rb");
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

std::string WithPngSize(std::string png, uint32_t w, uint32_t h) {
  // An 8-byte signature, a 4-byte chunk length and the 4 letters IHDR come first, which puts the
  // width at offset 16 and the height at 20. The string must hold at least those 24 bytes. The
  // chunk's checksum is left as it was, and the caller's picture is untouched because the string
  // is passed by value.
  png.replace(16, 4, Be32(w));
  png.replace(20, 4, Be32(h));
  return png;
}

// The smallest JPEG header that names a frame size (SOI, an APP0 segment, SOF0).
std::string JpegHeader(uint16_t w, uint16_t h) {
  std::string j = "\xFF\xD8";
  // The length is given because a plain literal would end at its first zero byte. The segment
  // length 4 counts its own two bytes, leaving two bytes of content.
  j += std::string("\xFF\xE0\x00\x04\x00\x00", 6);
  j += std::string("\xFF\xC0\x00\x11\x08", 5);
  // A JPEG frame header stores the height before the width, the reverse of PNG.
  j += static_cast<char>(h >> 8);
  j += static_cast<char>(h & 0xFF);
  j += static_cast<char>(w >> 8);
  j += static_cast<char>(w & 0xFF);
  // The declared segment length is 0x11, or 17: 2 length bytes, 1 precision byte, 4 size bytes and
  // these 10.
  j += std::string(10, '\0');
  return j;
}

}  // namespace

// Every refused case goes through DecodeTexture as well, so the decoder has to turn down whatever
// CheckHeader turns down.
TEST(AvatarLimits, HeaderSizeIsCheckedBeforeDecoding) {
  struct Case {
    const char* what;
    std::string bytes;
    bool accepted;
    int w, h;
    const char* why;
  };
  const std::string png = Png(4, 3);
  const Case cases[] = {
      {"a real 4 x 3 PNG", png, true, 4, 3, ""},
      {"a PNG claiming 20000 x 20000", WithPngSize(png, 20000, 20000), false, 0, 0, "20000 x 20000 pixels is too large"},
      {"a PNG claiming 4096 x 4096 (too many pixels)", WithPngSize(png, 4096, 4096), false, 0, 0, "too large"},
      {"a PNG claiming 0 x 5", WithPngSize(png, 0, 5), false, 0, 0, "no pixels"},
      {"a PNG cut before its header", png.substr(0, 20), false, 0, 0, "header chunk"},
      {"a JPEG header of 640 x 480", JpegHeader(640, 480), true, 640, 480, ""},
      {"a JPEG header of 60000 x 60000", JpegHeader(60000, 60000), false, 0, 0, "too large"},
      {"a JPEG cut short", std::string("\xFF\xD8\xFF\xE0\x00\x10", 6), false, 0, 0, "cut short"},
      {"a GIF", "GIF89a\x10\x00\x10\x00", false, 0, 0, "not a PNG or JPEG"},
      {"nothing", "", false, 0, 0, "not a PNG or JPEG"},
  };
  for (const Case& c : cases) {
    // Starting at -1 means an accepted header must really write both sizes to pass.
    int w = -1, h = -1;
    std::string why;
    EXPECT_EQ(AvatarDecoder::CheckHeader(c.bytes, &w, &h, &why), c.accepted) << c.what << ": " << why;
    if (c.accepted) {
      EXPECT_EQ(w, c.w) << c.what;
      EXPECT_EQ(h, c.h) << c.what;
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
      const AvatarDecoder::Decoded d = AvatarDecoder::DecodeTexture(c.bytes);
      EXPECT_EQ(d.texture, nullptr) << c.what;
      EXPECT_FALSE(d.error.empty()) << c.what;
    }
  }
  const AvatarDecoder::Decoded d = AvatarDecoder::DecodeTexture(png);
  ASSERT_NE(d.texture, nullptr);
  EXPECT_EQ(d.texture->width(), 4);
  // One byte over the limit, and not a picture either: the size message is expected, so length is
  // judged before format.
  EXPECT_EQ(AvatarDecoder::DecodeTexture(std::string(AvatarDecoder::kMaxBytes + 1, 'x')).error,
            "picture file larger than " + std::to_string(AvatarDecoder::kMaxBytes) + " bytes");
}
