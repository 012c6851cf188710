/*
 * Passes calls on a rigid body to the Bullet body that PhysicsWorld keeps for it. Calls that push,
 * turn or wake the body go through Prepare first, so field changes reach Bullet before the call
 * acts. Reads skip that and use the Bullet body as it stands, with a fallback when there is none.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::OnEnable() { PhysicsWorld::Get().BodyLive(this); }

void Rigidbody::OnDisable() {
  // Uses the stored world, since Get would join the current engine world again during teardown.
  if (state_.world) state_.world->BodyGone(this);
}

void Rigidbody::OnDestroy() {
  if (state_.world) state_.world->BodyGone(this);
}

bool Rigidbody::Prepare() { return state_.world && state_.world->PrepareBody(this); }

Vec3 Rigidbody::velocity() const {
  // isKinematic is the wanted mode and appliedKinematic the one last applied; either reads as
  // still, so a switch between steps shows no velocity.
  if (!state_.body || isKinematic || state_.appliedKinematic) return Vec3(0);
  return FromBt(state_.body->getLinearVelocity());
}

Vec3 Rigidbody::angularVelocity() const {
  if (!state_.body || isKinematic || state_.appliedKinematic) return Vec3(0);
  return FromBt(state_.body->getAngularVelocity());
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (!Prepare() || isKinematic) return;
  // Bullet zeroes a sleeping body's velocity at the next step; wake it so the write counts.
  state_.body->activate(true);
  // The factor works per axis: (3, 4, 0) with factor (1, 0, 1) stores (3, 0, 0).
  state_.body->setLinearVelocity(ToBt(v) * state_.body->getLinearFactor());
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (!Prepare() || isKinematic) return;
  state_.body->activate(true);
  state_.body->setAngularVelocity(ToBt(w) * state_.body->getAngularFactor());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (!Prepare() || isKinematic) return;
  btRigidBody* b = state_.body;
  b->activate(true);
  const btVector3 f = ToBt(force);
  // Bullet divides by mass, so multiplying by it first cancels mass out: at mass 2, an
  // acceleration of 3 becomes a force of 6. A zero inverse mass gives 0 here instead of a division
  // by zero.
  const btScalar m = b->getInvMass() > 0 ? 1 / b->getInvMass() : 0;
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    case ForceMode::Acceleration: b->applyCentralForce(f * m); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->applyCentralImpulse(f * m); break;
  }
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!Prepare() || isKinematic) return;
  const Vec3 at = this->position();
  const Vec3 centre = position - Vec3(0, upwardsModifier, 0);
  const float d = glm::length(at - position);
  if (radius > 0 && d > radius) return;
  // Strength fades with distance from the real position, while direction comes from the lowered
  // centre. Force 100, radius 10 and a body 5 away give 50. A radius of zero or less means no
  // fading and no limit.
  const float strength = radius > 0 ? force * (1 - d / radius) : force;
  const Vec3 away = at - centre;
  const float len = glm::length(away);
  // A body right at the centre has no direction to normalise, so it goes straight up.
  const Vec3 dir = len > 1e-6f ? away / len : Vec3(0, 1, 0);
  AddForce(dir * strength, mode);
}

bool Rigidbody::IsSleeping() const {
  return state_.body && !isKinematic && state_.body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
  if (Prepare()) state_.body->activate(true);
}

Vec3 Rigidbody::position() const {
  if (!state_.body) return transform().position();
  return FromBt(state_.body->getWorldTransform().getOrigin());
}

}  // namespace engine
