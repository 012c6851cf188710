#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name, and which pairs of layers collide.
// Built in: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5; the game's own layers
// are added by its content.
class Layers {
 public:
  static constexpr int kCount = 32;

  // Index of a named layer, or -1.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // Names a new layer in the first free slot from 8 upwards; an existing name keeps its index.
  // Returns -1 when every slot is taken.
  static int Add(std::string_view name);

  static bool Collides(int a, int b);
  static void SetCollides(int a, int b, bool collide);
  // Everything collides again; names are kept (content registers them once).
  static void ResetCollisionMatrix();
  // Bumped on every matrix change so the physics world can refilter its pairs.
  static unsigned matrixVersion();

 private:
  static std::array<std::string, kCount>& Names();
  static std::array<uint32_t, kCount>& Matrix();
};

}  // namespace engine
