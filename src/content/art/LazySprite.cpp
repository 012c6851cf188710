#include "content/art/LazySprite.h"

#include <utility>

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

namespace content {

std::shared_ptr<engine::Sprite> LazySprite(int w, int h, engine::Color fill, engine::Texture::PaintStep paint) {
  auto tex = std::make_shared<engine::Texture>(w, h, fill);
  tex->PaintLater(std::move(paint));
  return engine::Sprite::FromOwnedTexture(tex);
}

engine::Sprite* CachedSprite(const std::string& path, const std::function<std::shared_ptr<engine::Sprite>()>& make) {
  if (engine::Sprite* s = engine::Resources::Load<engine::Sprite>(path)) return s;
  engine::Resources::Register<engine::Sprite>(path, make());
  return engine::Resources::Load<engine::Sprite>(path);
}

}  // namespace content
