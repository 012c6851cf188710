#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/play/PreviewPiece.h"

namespace engine {
class Rigidbody;
class Collider;
class SpriteRenderer;
class MeshFilter;
class Mesh;
class Transform;
}  // namespace engine

namespace game {

// The numbered piece of the drop-and-merge field: held as a kinematic trigger, released into physics,
// merged with an equal piece it touches. What a merge does to the game is BattleManager's FieldModel's
// decision; the piece shows it. The object comes from the pool and is reused.
class Cube : public engine::Component, public PreviewPiece {
 public:

  int levelNum = 1;
  engine::PartRef<engine::Rigidbody> rbody;
  engine::PartRef<engine::Collider> boxCollider;
  engine::PartRef<engine::SpriteRenderer> sprite;
  engine::PartRef<engine::MeshFilter> mesh;  // set in the template
  engine::Ref<Cube> targetCube;
  engine::SequenceRef sequence;
  engine::Mesh* oldMest = nullptr;
  bool isCollision = false;
  bool isTrigger = false;
  bool isSound = false;
  bool isShuffleBall = false;
  bool isSmokeBall = false;
  bool isOpenRigidbody = false;

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCollisionEnter(engine::Collider& other) override;
  void OnCollisionStay(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  void Init(int level, std::string_view name, bool isAnim);
  void SetLevel(int level, bool isAnim, bool isBestLevel);
  void SetSize(float size, bool isAnim);
  void SetTexture(int level);
  void SetMest(std::string_view name) override;
  engine::Vec3 PreviewPosition() override;
  void DropFrom(engine::Vec3 start, int level) override;
  void SetMest();
  void OpenRigidbody();
  void CloseRigidbody();
  void SetSmokeBall();
  void SetShuffleBall();
  void Unlock(engine::Transform& target);
  void Recycle();
  void BornAnim(float size);
  void JudgeCollision(engine::Collider& other);
  // |vx| + |vy|: of two equal pieces the faster one slides onto the other.
  float Speed() const;
  // This piece slides onto other, which it merges with.
  void StartMerge(Cube& other);
  void Merge();
  void Arrive();
  // A smoke ball landing on its target.
  void UnlockArrive();
  void Upgrade();

 private:
  void ContactSound(engine::Collider& other);
};

}  // namespace game
