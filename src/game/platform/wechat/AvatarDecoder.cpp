#include "game/platform/wechat/AvatarDecoder.h"

#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"

namespace game {

std::shared_ptr<engine::Sprite> AvatarDecoder::Decode(std::string_view bytes) {
  std::shared_ptr<engine::Texture> tex = engine::ImageDecoder::Decode(bytes);
  if (!tex) return nullptr;
  tex->name = "avatar";
  // The avatar's pivot is its lower-left corner.
  return engine::Sprite::FromOwnedTexture(std::move(tex), engine::Vec2{0, 0});
}

}  // namespace game
