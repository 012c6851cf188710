#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {
class Texture;
}

namespace game {

// Turns downloaded avatar bytes (PNG or JPEG) into a sprite covering the whole picture, pivot at the
// lower-left corner. The picture's size is read from its header first, so a small file that claims
// 20000 × 20000 pixels is refused before a byte of it is decoded.
class AvatarDecoder {
 public:
  static constexpr int kMaxSide = 4096;
  static constexpr long long kMaxPixels = 2048LL * 2048LL;
  // What an avatar download may be: far above any real avatar.
  static constexpr size_t kMaxBytes = 4u * 1024u * 1024u;

  struct Decoded {
    std::shared_ptr<engine::Texture> texture;  // null on failure
    std::string error;
  };

  // Width and height from a PNG or JPEG header; false with the reason for anything else, or for a
  // picture beyond kMaxSide or kMaxPixels.
  static bool CheckHeader(std::string_view bytes, int* width, int* height, std::string* why);
  // The decoding itself; safe on any thread (it touches no GPU and no scene).
  static Decoded DecodeTexture(std::string_view bytes);
  // On the main thread: the sprite for a decoded texture.
  static std::shared_ptr<engine::Sprite> ToSprite(std::shared_ptr<engine::Texture> texture);
  // Both steps at once; null when the bytes are not an acceptable picture.
  static std::shared_ptr<engine::Sprite> Decode(std::string_view bytes);
};

}  // namespace game
