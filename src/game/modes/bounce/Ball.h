#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Collider;
class Material;
class Rigidbody;
}  // namespace engine

namespace game {

// A numbered bounce ball: waits on the launcher (kinematic), is shot into the table, slides and bounces,
// and merges with a launched ball of its level. The same class serves the joker and the bomb.
class Ball : public engine::Component {
 public:
  static constexpr float kRestHeight = 1.2f;
  static constexpr float kShotImpulse = 18.0f;

  int levelNum = 1;
  engine::PartRef<engine::Rigidbody> rbody;
  engine::PartRef<engine::Collider> collider;
  engine::Material* material = nullptr;
  engine::Ref<Ball> targetCube;
  engine::SequenceRef sequence;
  bool isCollision = false;
  bool isShuffleBall = false;  // bomb
  bool isSmokeBall = false;    // joker
  // The frame in which this ball last played a hit sound: one a frame at most.
  int soundFrame = -1;
  bool isSound() const;
  bool isOpenRigidbody = false;
  bool isLaunch = false;
  std::function<void()> recycleAction;
  std::function<void(int)> upgradeAction;
  engine::TweenRef tween;
  engine::Vec3 power{0, 0, 0};
  bool isLeave = false;
  // The constraints the template gave the body (the vertical position frozen), restored after a jump.
  unsigned restConstraints = 0;

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnCollisionEnter(engine::Collider& other) override;
  void OnCollisionStay(engine::Collider& other) override;

  void Init(int level, std::string_view name, bool isAnim);
  void SetLevel(int level, bool isAnim, bool isBestLevel);
  void SetSize(float size, bool isAnim);
  void SetTexture(int level);
  void UpdateTexture() { SetTexture(levelNum); }
  void OpenRigidbody();
  void CloseRigidbody();
  void Launch(float x, float y, float z);
  void SetSmokeBall();
  void SetShuffleBall();
  void GoUp();
  void Recycle();
  void Upgrade();
  void SetRecycleAction(std::function<void()> action) { recycleAction = std::move(action); }
  void SetUpgradeAction(std::function<void(int)> action) { upgradeAction = std::move(action); }
  void Explode();
  // The ball's velocity, or zero without a body.
  engine::Vec3 Velocity() const;
  // Its velocity as the last physics step began: how fast it was going when it met what it touched.
  engine::Vec3 approachVelocity{0, 0, 0};

 private:
  void ResetAsSpecial(float size);
  void JudgeCollision(engine::Collider& other);
  void ContactSound(engine::Collider& other);
  void Merge();
  void Arrive();
  void JokerHit(Ball& target);
  engine::Routine BombFuse();
  engine::Routine Jump();

  engine::TweenRef growTween_;
};

}  // namespace game
