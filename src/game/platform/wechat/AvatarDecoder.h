#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"

namespace game {

// Turns downloaded avatar bytes (PNG, JPEG, …) into a sprite covering the whole picture, pivot at
// the lower-left corner; null when the bytes are not a picture.
class AvatarDecoder {
 public:
  static std::shared_ptr<engine::Sprite> Decode(std::string_view bytes);
};

}  // namespace game
