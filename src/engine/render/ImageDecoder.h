#pragma once

#include <memory>
#include <string_view>

namespace engine {

class Texture;

// Decodes encoded image bytes (PNG, JPEG, …) into an RGBA texture; nothing when they are not an image.
class ImageDecoder {
 public:
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
};

}  // namespace engine
