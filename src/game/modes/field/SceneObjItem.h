#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Planks;

// One 12.8-unit map of the drop-and-merge field (pool template "Changjing"): spawn point, aim marker,
// lose line, background, upper passage and the lock gate at its bottom.
class SceneObjItem : public engine::Component {
 public:

  engine::Transform* upAisle = nullptr;
  engine::Transform* upWall = nullptr;
  engine::Transform* upWallSprite = nullptr;
  engine::PartRef<Planks> plank;
  engine::Transform* origin = nullptr;
  engine::Transform* indicate = nullptr;
  engine::PartRef<engine::SpriteRenderer> sprite;
  engine::PartRef<engine::GameObject> ball;
  engine::PartRef<engine::GameObject> cube;
  engine::PartRef<engine::SpriteRenderer> loseLine;

  void Init(int level, std::string_view bgName);
  void SetLevel(int level);
  void CutBg(std::string_view name);
  void Next();
  void OpenUpAisle();
  void CloseUpAisle();

};

}  // namespace game
