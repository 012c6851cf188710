#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Per-renderer material instance: changing one piece's material never changes another's.
class Material {
 public:
  Color color = Color::White();
  Texture* mainTexture = nullptr;
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};
  bool unlit = false;        // skip lighting (faces, effects)
  bool transparent = false;  // alpha-blended, drawn after opaque
  std::string name;

  // "_MainTex" is the only texture property the game names.
  Vec2 GetTextureOffset(std::string_view property) const { return mainTextureOffset; }
  void SetTextureOffset(std::string_view property, Vec2 offset) { mainTextureOffset = offset; }
  void CopyPropertiesFrom(const Material& other) { *this = other; }
};

}  // namespace engine
