#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Cube;
class PlanksItem;

// The lock gate at the bottom of a map: shows the level's goal piece, swallows the piece that reaches
// it and opens its floor so the field drops into the next map.
class Planks : public engine::Component {
 public:

  static constexpr float kRingRestScale = 1.251022f;

  engine::PartRef<Cube> ball;
  engine::PartRef<Cube> cube;
  engine::Transform* lockRing = nullptr;
  std::vector<engine::PartRef<PlanksItem>> items;
  engine::PartRef<engine::BoxCollider> box;
  engine::PartRef<engine::BoxCollider> box2;
  engine::PartRef<engine::BoxCollider> wall;
  engine::PartRef<engine::SpriteRenderer> sr;
  engine::PartRef<engine::GameObject> lockImage;
  bool isOpen = false;

  // Times the gate's "GoOn" trigger fired since the map was last spawned (the lock's shake, then the
  // doors sliding apart).
  int goOnCount = 0;
  // The opening animation "newAnimation" is playing or has played.
  bool newAnimationPlayed = false;

  void Awake() override;
  void OnDisable() override;

  void SetLevel(int level);
  void Next();
  void Unlock(Cube* cube);


 private:
  void SetTrigger();
  void Open();
  void PlayNewAnimation();
  void ResetPose();

  std::vector<engine::Vec3> doorRest;
};

}  // namespace game
