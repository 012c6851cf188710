#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btRigidBody;
class btCollisionShape;

namespace engine {

class Collider;
class PhysicsWorld;

// How AddForce changes velocity: Force and Acceleration act over the next step (Δv = F·dt/m, a·dt),
// Impulse and VelocityChange at once (Δv = F/m, Δv).
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Puts its object (and the colliders on it and below it) under the physics engine.
// Dynamic bodies are moved by the simulation and write their transform after each step; kinematic bodies
// follow their transform (code and tweens move them) and push dynamic ones.
// Settings are plain fields, applied before the next step or the next call that needs them.
class Rigidbody : public Component {
 public:
  NM_COMPONENT_CLONE(Rigidbody)

  enum Constraint : unsigned {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
  };

  float mass = 1;
  float drag = 0;            // per second; 0 = none
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  unsigned constraints = None;

  // A kinematic body reads as still; a sleeping body reads 0 because it is at rest.
  Vec3 velocity() const;
  Vec3 angularVelocity() const;
  // Wakes the body; frozen axes stay 0. Ignored while kinematic.
  void SetVelocity(const Vec3& v);
  void SetAngularVelocity(const Vec3& w);
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  // Pushes away from `position`, full strength there and falling linearly to zero at `radius`.
  // upwardsModifier moves the apparent centre down, lifting the push.
  void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  bool IsSleeping() const;
  void WakeUp();
  // The body's position in the simulation (the object's position after the last step).
  Vec3 position() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  // Brings the Bullet body in line with the fields before a call acts on it.
  bool Prepare();

  struct State {
    State() = default;
    State(const State&) {}
    State& operator=(const State&) = default;  // used to clear, never to copy a component

    PhysicsWorld* world = nullptr;
    btRigidBody* body = nullptr;
    btCollisionShape* ownShape = nullptr;  // compound or empty shape; null when a collider's shape is used
    std::vector<Collider*> colliders;      // compound child order
    bool structureDirty = true;
    bool inWorld = false;
    bool appliedKinematic = false;
    bool appliedTrigger = false;
    bool appliedGravity = true;
    float appliedMass = -1, appliedDrag = -1, appliedAngularDrag = -1;
    unsigned appliedConstraints = ~0u;
    int appliedLayer = -1;
    unsigned seenVersion = ~0u;
    bool wasActive = false;
    Vec3 frozenPosition{0, 0, 0};
    // Settling: where the body was when it last moved on, how long it has stayed near there, and whether
    // it may fall asleep like a body at rest.
    Vec3 settleAnchor{0, 0, 0};
    float settleTime = 0;
    bool settled = false;
  };
  State state_;
};

}  // namespace engine
