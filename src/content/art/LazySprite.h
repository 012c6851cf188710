#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace content {

// A sprite whose pixels are painted the first time it is drawn or read: most pictures belong to screens a
// player may never open, so nothing is painted at build time.
std::shared_ptr<engine::Sprite> LazySprite(int w, int h, engine::Color fill, engine::Texture::PaintStep paint);

// The sprite registered at path, made by make the first time it is asked for.
engine::Sprite* CachedSprite(const std::string& path, const std::function<std::shared_ptr<engine::Sprite>()>& make);

}  // namespace content
