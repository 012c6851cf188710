#pragma once

#include <memory>
#include <string_view>

namespace engine {
struct Sprite;
}

namespace content {

// The six play-field backgrounds the gold shop sells ("skin_sky", "skin_sunset", "skin_mint", "skin_night",
// "skin_candy", "skin_paper"), each its own colours and motif, calm enough that the numbered pieces stay
// readable over them. Any other name gets a plain gradient of its own colour.
class FieldSkins {
 public:
  // The background as the map shows it: portrait, as wide as the field.
  static std::shared_ptr<engine::Sprite> Background(std::string_view name);
  // The tile picture: a framed miniature of the background.
  static std::shared_ptr<engine::Sprite> Icon(std::string_view name, int size = 128);
};

}  // namespace content
