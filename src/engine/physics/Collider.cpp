/*
 * Announces a collider to the physics world on enable and, if state_.world is set, its departure
 * on disable or destroy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::OnEnable() { PhysicsWorld::Get().ColliderLive(this); }

void Collider::OnDisable() {
  if (state_.world) state_.world->ColliderGone(this);
}

void Collider::OnDestroy() {
  if (state_.world) state_.world->ColliderGone(this);
}

}  // namespace engine
