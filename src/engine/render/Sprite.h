#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A rectangle of a texture with a pivot; pixelsPerUnit sizes it in the world.
struct Sprite {
  Texture* texture = nullptr;
  std::shared_ptr<Texture> ownedTexture;  // set when the sprite owns its texture (downloaded, generated)
  Vec4 rect{0, 0, 0, 0};                  // x, y, w, h in pixels, y from the bottom
  Vec2 pivot{0.5f, 0.5f};                 // normalised
  float pixelsPerUnit = 100;
  std::string name;
  // Tight mesh (sprite space, pixels relative to pivot); empty = the full rectangle.
  std::vector<Vec2> vertices;
  std::vector<Vec2> uv;
  std::vector<uint16_t> triangles;

  static std::shared_ptr<Sprite> FromTexture(Texture* tex, Vec2 pivot = {0.5f, 0.5f});
  static std::shared_ptr<Sprite> FromOwnedTexture(std::shared_ptr<Texture> tex, Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace engine
