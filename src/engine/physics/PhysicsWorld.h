#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RaycastHit.h"

class btCollisionObject;

namespace engine {

class Collider;
class Rigidbody;

// The Bullet world behind the scene's rigid bodies and colliders. Stepped by the engine world once per
// fixed step; contacts are delivered after each step. Bullet objects exist only for enabled components
// on active objects and are all freed on Reset.
class PhysicsWorld : public WorldSystem {
 public:
  // Joins the current engine world on every call (a reset world starts without systems).
  static PhysicsWorld& Get();

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void PhysicsStep(float fixedDt) override;
  void Reset() override;

  Vec3 gravity() const { return gravity_; }
  void SetGravity(const Vec3& g);

  // Nearest hit on layers in layerMask; maxDistance infinity means no limit.
  bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity(), int layerMask = ~(1 << 2),
               bool hitTriggers = true);
  // Moves Bullet objects to where code has put their transforms (done before every step and query).
  void SyncTransforms();

  // Bullet objects currently in the world (for tests and the benchmark).
  int objectCount() const;

  // Components report their life here.
  void ColliderLive(Collider* c);
  void ColliderGone(Collider* c);
  void BodyLive(Rigidbody* rb);
  void BodyGone(Rigidbody* rb);
  bool PrepareBody(Rigidbody* rb);

  // The collider behind a Bullet object (a static collider's own object, or a body's compound child).
  static Collider* ColliderOf(const btCollisionObject* obj, int childIndex);

 private:
  struct Bullet;

  Bullet& EnsureBullet();
  void FreeAll();
  void PlaceColliders();
  Rigidbody* FindBodyFor(const Collider* c) const;
  void Attach(Collider* c, Rigidbody* rb);
  void Detach(Collider* c);
  void MakeStatic(Collider* c);
  void RemoveStatic(Collider* c);
  void SyncCollider(Collider* c);
  // Sizes c's shape to its fields and scale; true when that changed it.
  static bool Resize(Collider* c);
  void SyncBody(Rigidbody* rb);
  void ApplyBodySettings(Rigidbody* rb);
  void RebuildBodyShape(Rigidbody* rb);
  void Reinsert(Rigidbody* rb);
  void UpdateMassProps(Rigidbody* rb);
  void RemoveBodyFromWorld(Rigidbody* rb);
  void AddBodyToWorld(Rigidbody* rb);
  void WakeAround(btCollisionObject* obj);
  void WriteBack();
  // Lets bodies that only tremble in place fall asleep.
  void Settle(float dt);
  void RefilterAll();

  // The last ray and its answer, good while nothing in Bullet's world has moved or changed since.
  struct RayKept {
    uint64_t version = 0;
    Vec3 origin{0}, dir{0};
    float length = 0;
    int layerMask = 0;
    bool hitTriggers = false;
    bool found = false;
    RaycastHit hit;
  };

  std::unique_ptr<Bullet> bullet_;
  RayKept rayKept_;
  bool rayKeptValid_ = false;
  // Bumped by everything that can change what a ray meets: poses, shapes, objects in or out, a collider's
  // layer or trigger flag.
  uint64_t geometryVersion_ = 0;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  ContactTracker contacts_;
  Vec3 gravity_{0, -9.81f, 0};
  uint32_t nextColliderId_ = 1;
  unsigned matrixVersion_ = 0;
  bool placementDirty_ = false;
};

}  // namespace engine
