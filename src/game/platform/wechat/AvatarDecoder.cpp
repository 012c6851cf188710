/*
 * Checks picture bytes with cheap tests before the costly decoding, then makes a sprite from them.
 * DecodeTexture compares the file size with kMaxBytes, lets CheckHeader read the declared
 * dimensions, decodes, and compares the result with what was declared. ToSprite is a separate
 * step, so that decoding can run on another thread. A failure is a null texture with its reason in
 * error; Decode drops the reason and returns null.
 */
#include "game/platform/wechat/AvatarDecoder.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"

namespace game {

namespace {

// Reads four bytes, highest first: 00 00 02 80 gives 640. The cast through unsigned char keeps
// bytes from 0x80 up from being sign-extended. The caller must make sure that at + 3 is inside b.
uint32_t Be32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

uint32_t Be16(std::string_view b, size_t at) {
  return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(b[at + 1]));
}

// Returns false so that a check can store its reason and leave in one statement; why may be null.
bool Refuse(std::string* why, const std::string& text) {
  if (why) *why = text;
  return false;
}

// The first frame header (SOFn) of a JPEG, walking the marker segments.
bool JpegSize(std::string_view b, uint32_t* w, uint32_t* h, std::string* why) {
  // Starts behind the two bytes FF D8, which CheckHeader has already matched.
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (static_cast<unsigned char>(b[at]) != 0xFF) return Refuse(why, "JPEG marker expected");
    const auto marker = static_cast<unsigned char>(b[at + 1]);
    // Moves one byte only, because the second FF may itself begin the real marker.
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    // After the end of the image or the start of scan data there are no further header segments to
    // walk.
    if (marker == 0xD9 || marker == 0xDA) return Refuse(why, "JPEG without a frame header");
    const uint32_t length = Be16(b, at + 2);
    // The length counts its own two bytes, so a smaller value cannot be right.
    if (length < 2) return Refuse(why, "JPEG segment too short");
    // C4, C8 and CC lie in the same range but are not frame headers and hold no dimensions.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      // Marker (2), length (2) and precision (1) come before height at 5 and width at 7, so nine
      // bytes are needed, seven of them counted by length.
      if (at + 9 > b.size() || length < 7) return Refuse(why, "JPEG frame header cut short");
      *h = Be16(b, at + 5);
      *w = Be16(b, at + 7);
      return true;
    }
    // The length leaves out the marker: a segment at 2 with length 16 puts the next one at 20.
    at += 2 + length;
  }
  return Refuse(why, "JPEG cut short before its frame header");
}

}  // namespace

bool AvatarDecoder::CheckHeader(std::string_view b, int* width, int* height, std::string* why) {
  uint32_t w = 0, h = 0;
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 8 && std::equal(kPng, kPng + 8, b.begin(), [](unsigned char a, char c) { return a == static_cast<unsigned char>(c); })) {
    // The signature takes 8 bytes and the chunk length 4, so the name is at 12, width at 16 and
    // height at 20.
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return Refuse(why, "PNG without its header chunk");
    w = Be32(b, 16);
    h = Be32(b, 20);
  } else if (b.size() >= 3 && static_cast<unsigned char>(b[0]) == 0xFF && static_cast<unsigned char>(b[1]) == 0xD8) {
    if (!JpegSize(b, &w, &h, why)) return false;
  } else {
    return Refuse(why, "not a PNG or JPEG picture");
  }
  if (w == 0 || h == 0) return Refuse(why, "picture of no pixels");
  // Both limits apply: 4096 x 1024 is exactly kMaxPixels and passes, 4096 x 1025 does not. The
  // product is taken in 64 bits so it cannot wrap.
  if (w > static_cast<uint32_t>(kMaxSide) || h > static_cast<uint32_t>(kMaxSide) ||
      static_cast<long long>(w) * static_cast<long long>(h) > kMaxPixels) {
    return Refuse(why, "picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too large");
  }
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}

AvatarDecoder::Decoded AvatarDecoder::DecodeTexture(std::string_view bytes) {
  Decoded d;
  if (bytes.size() > kMaxBytes) {
    d.error = "picture file larger than " + std::to_string(kMaxBytes) + " bytes";
    return d;
  }
  int w = 0, h = 0;
  if (!CheckHeader(bytes, &w, &h, &d.error)) return d;
  d.texture = engine::ImageDecoder::Decode(bytes);
  if (!d.texture) {
    d.error = "not a picture";
  } else if (d.texture->width() != w || d.texture->height() != h) {
    // The decoder read other dimensions than the header we checked.
    d.texture.reset();
    d.error = "picture size differs from its header";
  }
  return d;
}

std::shared_ptr<engine::Sprite> AvatarDecoder::ToSprite(std::shared_ptr<engine::Texture> texture) {
  if (!texture) return nullptr;
  texture->name = "avatar";
  // The avatar's pivot is its lower-left corner.
  return engine::Sprite::FromOwnedTexture(std::move(texture), engine::Vec2{0, 0});
}

std::shared_ptr<engine::Sprite> AvatarDecoder::Decode(std::string_view bytes) {
  return ToSprite(DecodeTexture(bytes).texture);
}

}  // namespace game
