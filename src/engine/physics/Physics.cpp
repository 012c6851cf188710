/*
 * Passes scene-wide queries and settings on to the single PhysicsWorld. Layer pairs go to Layers
 * instead, which stores "collide" where these calls speak of "ignore", hence the negations.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      bool hitTriggers) {
  return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, hitTriggers);
}

Vec3 Physics::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics::SetGravity(const Vec3& g) { PhysicsWorld::Get().SetGravity(g); }
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld::Get();  // joins the world, so the next reset puts the matrix back
  Layers::SetCollides(a, b, !ignore);
}
// An out-of-range layer reads as ignored, because Collides answers false for it.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !Layers::Collides(a, b); }
void Physics::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

}  // namespace engine
