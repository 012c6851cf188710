/*
 * Makes sprites that cover a whole texture, either borrowing it or sharing its ownership.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(Texture* tex, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->texture = tex;
  if (tex) {
    s->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    s->name = tex->name;
  }
  s->pivot = pivot;
  return s;
}

std::shared_ptr<Sprite> Sprite::FromOwnedTexture(std::shared_ptr<Texture> tex, Vec2 pivot) {
  auto s = FromTexture(tex.get(), pivot);
  // Moved only after get() was read above; this reference keeps the raw texture pointer valid.
  s->ownedTexture = std::move(tex);
  return s;
}

}  // namespace engine
