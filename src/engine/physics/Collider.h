#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A collision volume on an object. It belongs to the nearest Rigidbody on the object or above it;
// without one it is static scenery (walls, floors, trigger zones).
// Settings are plain fields: the physics world picks up changes before its next step or query.
class Collider : public Component {
 public:
  Vec3 center{0, 0, 0};
  bool isTrigger = false;
  float friction = 0.6f;
  float bounciness = 0;

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const { return state_.body; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Each shape kind makes its Bullet shape once and resizes it in place (shapes follow scale every step).
  virtual btCollisionShape* MakeShape() const = 0;
  // Returns whether the size changed.
  virtual bool ResizeShape(btCollisionShape& shape, const Vec3& lossyScale) = 0;
  // The size fields ResizeShape reads: the same input at the same scale needs no resize.
  virtual Vec3 ShapeInput() const = 0;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  friend class Rigidbody;

  enum class Placement { None, Static, Attached };

  // Bullet-side state; a copy (Instantiate) starts without any and makes its own.
  struct State {
    State() = default;
    State(const State&) {}
    State& operator=(const State&) = default;  // used to clear, never to copy a component

    PhysicsWorld* world = nullptr;
    btCollisionShape* shape = nullptr;
    btCollisionObject* staticObject = nullptr;  // when Placement::Static
    Rigidbody* body = nullptr;                  // when Placement::Attached
    Placement placement = Placement::None;
    uint32_t id = 0;
    unsigned seenVersion = ~0u;
    Vec3 appliedCenter{0, 0, 0};
    bool appliedTrigger = false;
    float appliedFriction = -1, appliedBounciness = -1;
    int appliedLayer = -1;
    // What the shape was last sized from, and the object's scale at a transform version.
    bool sized = false;
    Vec3 sizedInput{0, 0, 0}, sizedScale{0, 0, 0};
    unsigned scaleVersion = ~0u;
    Vec3 scale{1, 1, 1};
  };
  State state_;
};

}  // namespace engine
