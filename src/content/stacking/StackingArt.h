#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
struct Sprite;
}  // namespace engine

namespace content {

// Everything the stacking mode draws: the cube materials per value, the rainbow top cube, 21 cube
// skins, 26 backgrounds, the wheel, the effects. Made once and kept by the resource registry.
class StackingArt {
 public:
  static constexpr int kSkins = 21;
  static constexpr int kScenes = 26;
  static constexpr int kValues = 12;

  // Registers the cube skins ("Prefabs/Stacking/Cube<N>") and the effects.
  static void RegisterPrefabs();
  static const engine::Prefab* Skin(int id);
  static const engine::Prefab* Glow();
  static const engine::Prefab* Burst();
  // The boom of a removed cube, in the play view's UI.
  static engine::GameObject* Boom(engine::Transform* parent);

  static std::vector<engine::Material> BodyMaterials();
  static engine::Material RainbowMaterial();
  static std::vector<engine::Material> NumberMaterials();

  static engine::Sprite* SkinIcon(int id);
  static engine::Sprite* Background(int id);
  static engine::Sprite* SceneIcon(int id);
  static engine::Sprite* SceneLockIcon(int id);
  static engine::Sprite* Wheel();
  // White number with an outline, as a sprite: the task chest's digits and values, the guide's cubes.
  static engine::Sprite* NumberSprite(const std::string& text, int size = 128);
  // A small cube picture of a value for the guide and the dial's results.
  static engine::Sprite* CubePicture(int value);
  static engine::Sprite* Banner(const std::string& text, engine::Color fill);
  static engine::Sprite* Disc(engine::Color fill, int size = 64);
  static engine::Sprite* Hand();

  static engine::Color ValueColor(int index);
};

}  // namespace content
