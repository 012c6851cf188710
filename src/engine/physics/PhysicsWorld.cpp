#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// What a Bullet object stands for; kept in its user index.
constexpr int kStaticCollider = 1;
constexpr int kBody = 2;
// Flags in user index 3, read by the pair filter.
constexpr int kFlagTrigger = 1;
constexpr int kFlagDynamic = 2;

// Bullet would put bodies to sleep below 0.8 m/s, freezing balls that are still sliding and showing the
// game a velocity of 0; a moving body sleeps only when really at rest.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// A pile never gets that still: the solver keeps resting pieces trembling above 0.1 m/s. A body that has
// stayed within kSettleDrift of one spot for kSettleTime (on average slower than the low threshold) is
// trembling, not sliding, so it gets Bullet's usual thresholds and sleeps once its whole island is
// quiet; moving on takes the low ones back.
constexpr float kSettledLinear = 0.8f;
constexpr float kSettledAngular = 1.0f;
constexpr float kSettleDrift = 0.05f;
constexpr float kSettleTime = 0.5f;

btTransform PoseOf(const Transform& t) { return btTransform(ToBt(t.rotation()), ToBt(t.position())); }

// A collider's own pose: its object's pose moved by the scaled centre.
btTransform ColliderPose(const Collider& c) {
  const Transform& t = c.transform();
  const Quat r = t.rotation();
  // The centre is scaled before it is rotated: centre (0, 1, 0) at scale 2 on an object turned 90°
  // about z ends up at (-2, 0, 0) from the object.
  return btTransform(ToBt(r), ToBt(t.position() + r * (c.center * t.lossyScale())));
}

// Unity-style averaging: Bullet multiplies, which makes two 0.6 surfaces slide like ice.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Unity's drag divides velocity by (1 + drag·dt) each step; Bullet multiplies by (1 − damping)^dt.
float DampingFor(float drag) {
  if (drag <= 0) return 0;
  constexpr float dt = 0.02f;
  // Drag 1 gives 1 − (1 / 1.02)^50 ≈ 0.628, and Bullet's (1 − 0.628)^0.02 then multiplies velocity
  // by 1 / 1.02 per step. The two formulas agree for steps of 0.02 s and drift apart for other
  // lengths.
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

int FlagsOf(const btCollisionObject& o) { return o.getUserIndex3(); }

// Which pairs Bullet should look at: the layer matrix, and never two bodies that cannot react unless a
// trigger wants to hear about the overlap.
struct PairFilter : btOverlapFilterCallback {
  // While this callback is installed, Bullet asks it instead of testing the group and mask given
  // when an object is added. User index 2 holds the layer and 3 the flags, so both must be written
  // before the object enters the world.
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (!Layers::Collides(a->getUserIndex2(), b->getUserIndex2())) return false;
    const int fa = FlagsOf(*a), fb = FlagsOf(*b);
    // One dynamic body is enough. Past this line both sides are static or kinematic: two static
    // colliders do not pair even as triggers, and a pair with a kinematic body needs a trigger on
    // one side.
    if ((fa | fb) & kFlagDynamic) return true;
    if (a->getUserIndex() == kStaticCollider && b->getUserIndex() == kStaticCollider) return false;
    return ((fa | fb) & kFlagTrigger) != 0;
  }
};

struct WakeCallback : btBroadphaseAabbCallback {
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!o->isStaticOrKinematicObject()) o->activate(true);
    return true;
  }
};

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayResultCallback(from, to), layerMask(mask), hitTriggers(triggers) {}

  // The group and mask test is bypassed because layers belong to colliders, and one body can carry
  // colliders on several layers. addSingleResult decides for each hit instead.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound shape Bullet reports the child's index in m_triangleIndex. Without shape info
    // -1 is passed, which ColliderOf can still resolve for a static collider or a body that
    // borrows its collider's shape.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
    // Returning the unchanged fraction rejects the hit without shortening the ray, so colliders
    // behind this one can still be found.
    if (!c) return m_closestHitFraction;
    const int layer = c->gameObject().layer;
    if (layer < 0 || layer >= 32 || !((static_cast<unsigned>(layerMask) >> layer) & 1u)) return m_closestHitFraction;
    if (c->isTrigger && !hitTriggers) return m_closestHitFraction;
    // The base call below lowers m_closestHitFraction, and Bullet reports no hit beyond that, so
    // the last collider stored here is the nearest accepted one.
    collider = c;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }

  int layerMask;
  bool hitTriggers;
  Collider* collider = nullptr;
};

// Bullet's default pools hold 4,096 contact manifolds and algorithms: 4.4 MB, every page written when the
// first body joins (in a scene's first frame). Past a quarter of that, Bullet allocates each one itself.
btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 1024;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
  return info;
}

}  // namespace

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  CalculateCombinedCallback oldFriction = nullptr;
  CalculateCombinedCallback oldRestitution = nullptr;
};

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld instance;
  World::Get().AddSystem(&instance);  // the engine world may have been reset since
  return instance;
}

PhysicsWorld::PhysicsWorld() = default;

PhysicsWorld::~PhysicsWorld() { FreeAll(); }

PhysicsWorld::Bullet& PhysicsWorld::EnsureBullet() {
  if (!bullet_) {
    bullet_ = std::make_unique<Bullet>();
    bullet_->oldFriction = gCalculateCombinedFrictionCallback;
    bullet_->oldRestitution = gCalculateCombinedRestitutionCallback;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    bullet_->world.setGravity(ToBt(gravity_));
    bullet_->world.getPairCache()->setOverlapFilterCallback(&bullet_->filter);
    // Bounds are brought up to date where things move: by Bullet for awake bodies, here for statics that
    // code moves and for bodies as they fall asleep (WriteBack). Sleeping piles and scenery cost nothing.
    bullet_->world.setForceUpdateAllAabbs(false);
    matrixVersion_ = Layers::matrixVersion();
  }
  return *bullet_;
}

void PhysicsWorld::SetGravity(const Vec3& g) {
  gravity_ = g;
  if (!bullet_) return;
  bullet_->world.setGravity(ToBt(g));
  for (Rigidbody* rb : bodies_) {
    // Bullet's own setGravity passes the new value to active bodies and skips sleeping ones.
    // Storing the opposite flag makes ApplyBodySettings see a difference on a dynamic body and set
    // its gravity whether it slept or not.
    rb->state_.appliedGravity = !rb->useGravity;  // re-applied on the next sync
    if (rb->state_.body) rb->state_.body->activate(true);
  }
}

int PhysicsWorld::objectCount() const { return bullet_ ? bullet_->world.getNumCollisionObjects() : 0; }

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int childIndex) {
  if (!obj) return nullptr;
  // The user index says what the user pointer is: a Collider for a static object, a Rigidbody for
  // a body. It has to be tested before the cast.
  if (obj->getUserIndex() == kStaticCollider) return static_cast<Collider*>(obj->getUserPointer());
  if (obj->getUserIndex() != kBody) return nullptr;
  const auto* rb = static_cast<const Rigidbody*>(obj->getUserPointer());
  const auto& cs = rb->state_.colliders;
  if (cs.empty()) return nullptr;
  if (!rb->state_.ownShape) return cs.front();  // the single collider's own shape
  // The child index doubles as the position in colliders, so that list and the children of the
  // compound must keep the same order.
  if (childIndex < 0 || childIndex >= static_cast<int>(cs.size())) return nullptr;
  return cs[static_cast<size_t>(childIndex)];
}

// ---- life of components ----------------------------------------------------------------------------

void PhysicsWorld::ColliderLive(Collider* c) {
  EnsureBullet();
  auto& s = c->state_;
  if (s.world == this) return;
  s.world = this;
  if (!s.id) s.id = nextColliderId_++;
  s.shape = c->MakeShape();
  s.shape->setUserPointer(c);
  s.sized = false;
  s.placement = Collider::Placement::None;
  s.seenVersion = ~0u;
  colliders_.push_back(c);
  placementDirty_ = true;
}

void PhysicsWorld::ColliderGone(Collider* c) {
  auto& s = c->state_;
  if (s.world != this) return;
  contacts_.Forget(c);
  if (s.placement == Collider::Placement::Attached) Detach(c);
  if (s.placement == Collider::Placement::Static) RemoveStatic(c);
  delete s.shape;
  s.shape = nullptr;
  s.world = nullptr;
  s.placement = Collider::Placement::None;
  std::erase(colliders_, c);
  ++geometryVersion_;
}

void PhysicsWorld::BodyLive(Rigidbody* rb) {
  EnsureBullet();
  auto& s = rb->state_;
  if (s.world == this) return;
  s.world = this;
  // A body needs some shape from the start. This empty one serves until RebuildBodyShape replaces
  // it and deletes it as the old ownShape.
  s.ownShape = new btEmptyShape();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, s.ownShape);
  s.body = new btRigidBody(info);
  s.body->setUserIndex(kBody);
  s.body->setUserPointer(rb);
  s.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
  s.colliders.clear();
  s.structureDirty = true;
  s.inWorld = false;
  // Force the first settings pass to set the body up as its kind and put it in the world.
  s.appliedKinematic = !rb->isKinematic;
  s.appliedTrigger = false;
  s.appliedLayer = rb->gameObject().layer;
  s.appliedMass = s.appliedDrag = s.appliedAngularDrag = -1;
  s.appliedConstraints = ~0u;
  s.appliedGravity = !rb->useGravity;
  bodies_.push_back(rb);
  // Colliders already in the world below this object now move with it.
  placementDirty_ = true;
  // Runs before the settings so that the first rebuild already includes the colliders that join
  // this body. FindBodyFor accepts the body because its world was set above.
  PlaceColliders();
  ApplyBodySettings(rb);
}

void PhysicsWorld::BodyGone(Rigidbody* rb) {
  auto& s = rb->state_;
  if (s.world != this) return;
  WakeAround(s.body);
  RemoveBodyFromWorld(rb);
  std::erase(bodies_, rb);
  // Its colliders become static (or join a body higher up) at the next placement.
  for (Collider* c : s.colliders) {
    c->state_.body = nullptr;
    c->state_.placement = Collider::Placement::None;
  }
  s.colliders.clear();
  delete s.body;
  delete s.ownShape;
  s.body = nullptr;
  s.ownShape = nullptr;
  s.world = nullptr;
  placementDirty_ = true;
  ++geometryVersion_;
}

void PhysicsWorld::FreeAll() {
  contacts_.Clear();
  for (Collider* c : colliders_) {
    auto& s = c->state_;
    if (s.staticObject) {
      if (bullet_) bullet_->world.removeCollisionObject(s.staticObject);
      delete s.staticObject;
    }
    delete s.shape;
    s = Collider::State();
  }
  for (Rigidbody* rb : bodies_) {
    auto& s = rb->state_;
    if (s.inWorld && bullet_) bullet_->world.removeRigidBody(s.body);
    delete s.body;
    delete s.ownShape;
    s = Rigidbody::State();
  }
  colliders_.clear();
  bodies_.clear();
  ++geometryVersion_;
  rayKeptValid_ = false;
  if (bullet_) {
    // Bullet keeps these as process globals: whatever runs after this world finds them as they were.
    gCalculateCombinedFrictionCallback = bullet_->oldFriction;
    gCalculateCombinedRestitutionCallback = bullet_->oldRestitution;
  }
  bullet_.reset();
}

void PhysicsWorld::Reset() {
  FreeAll();
  gravity_ = Vec3(0, -9.81f, 0);
  nextColliderId_ = 1;
  placementDirty_ = false;
  // The matrix lives in Layers and not in this object, so FreeAll leaves it untouched and it needs
  // its own reset.
  Layers::ResetCollisionMatrix();
}

// ---- placement: which body a collider moves with ---------------------------------------------------

Rigidbody* PhysicsWorld::FindBodyFor(const Collider* c) const {
  // The search starts at the collider's own object and climbs, so the nearest body wins. Bodies
  // that are not live in this world are passed over, and the collider joins one higher up or
  // becomes static.
  for (const Transform* t = &c->transform(); t; t = t->parent()) {
    for (const auto& comp : t->gameObject().components()) {
      auto* rb = dynamic_cast<Rigidbody*>(comp.get());
      if (rb && rb->state_.world == this) return rb;
    }
  }
  return nullptr;
}

void PhysicsWorld::PlaceColliders() {
  if (!placementDirty_) return;
  placementDirty_ = false;
  for (Collider* c : colliders_) {
    Rigidbody* want = FindBodyFor(c);
    auto& s = c->state_;
    // A collider that is already where it belongs is left alone, which keeps its Bullet object and
    // its contacts.
    if (want && s.placement == Collider::Placement::Attached && s.body == want) continue;
    if (!want && s.placement == Collider::Placement::Static) continue;
    if (s.placement == Collider::Placement::Attached) Detach(c);
    if (s.placement == Collider::Placement::Static) RemoveStatic(c);
    if (want) {
      Attach(c, want);
    } else {
      MakeStatic(c);
    }
  }
}

void PhysicsWorld::Attach(Collider* c, Rigidbody* rb) {
  c->state_.placement = Collider::Placement::Attached;
  c->state_.body = rb;
  c->state_.seenVersion = ~0u;
  // Appending fixes the child index the collider will have in the compound. The shape itself is
  // built later, when ApplyBodySettings finds structureDirty.
  rb->state_.colliders.push_back(c);
  rb->state_.structureDirty = true;
}

void PhysicsWorld::Detach(Collider* c) {
  Rigidbody* rb = c->state_.body;
  c->state_.body = nullptr;
  c->state_.placement = Collider::Placement::None;
  if (!rb) return;
  std::erase(rb->state_.colliders, c);
  // The body may still hold this collider's shape; swap it out before the shape can go.
  RebuildBodyShape(rb);
}

void PhysicsWorld::MakeStatic(Collider* c) {
  Bullet& b = EnsureBullet();
  auto& s = c->state_;
  Resize(c);
  auto* o = new btCollisionObject();
  o->setCollisionShape(s.shape);
  o->setUserIndex(kStaticCollider);
  o->setUserPointer(c);
  o->setWorldTransform(ColliderPose(*c));
  o->setFriction(c->friction);
  o->setRestitution(c->bounciness);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (c->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setUserIndex2(c->gameObject().layer);
  o->setUserIndex3(c->isTrigger ? kFlagTrigger : 0);
  // Static objects never wake on their own; pairs with sleeping bodies keep their last contacts.
  o->forceActivationState(ISLAND_SLEEPING);
  s.staticObject = o;
  s.placement = Collider::Placement::Static;
  s.appliedTrigger = c->isTrigger;
  s.appliedFriction = c->friction;
  s.appliedBounciness = c->bounciness;
  s.appliedLayer = c->gameObject().layer;
  s.appliedCenter = c->center;
  s.seenVersion = c->transform().version();
  ++geometryVersion_;
  b.world.addCollisionObject(o, btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  WakeAround(o);
}

void PhysicsWorld::RemoveStatic(Collider* c) {
  auto& s = c->state_;
  if (s.staticObject) {
    // What rested on it must fall now, not when something else wakes it.
    WakeAround(s.staticObject);
    bullet_->world.removeCollisionObject(s.staticObject);
    delete s.staticObject;
    s.staticObject = nullptr;
    ++geometryVersion_;
  }
  s.placement = Collider::Placement::None;
}

void PhysicsWorld::WakeAround(btCollisionObject* obj) {
  if (!bullet_ || !obj || !obj->getBroadphaseHandle()) return;
  const btBroadphaseProxy* p = obj->getBroadphaseHandle();
  // The margin reaches bodies whose boxes lie just beside the object's own, such as a piece
  // resting on top of it.
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  WakeCallback cb;
  bullet_->broadphase.aabbTest(p->m_aabbMin - pad, p->m_aabbMax + pad, cb);
}

// ---- bodies ----------------------------------------------------------------------------------------

void PhysicsWorld::AddBodyToWorld(Rigidbody* rb) {
  auto& s = rb->state_;
  if (s.inWorld) return;
  const bool dynamic = !s.appliedKinematic;
  s.body->setUserIndex2(s.appliedLayer);
  s.body->setUserIndex3((s.appliedTrigger ? kFlagTrigger : 0) | (dynamic ? kFlagDynamic : 0));
  const int group = dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::KinematicFilter;
  bullet_->world.addRigidBody(s.body, group, btBroadphaseProxy::AllFilter);
  s.inWorld = true;
  ++geometryVersion_;
}

void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* rb) {
  auto& s = rb->state_;
  if (!s.inWorld) return;
  bullet_->world.removeRigidBody(s.body);
  s.inWorld = false;
  ++geometryVersion_;
}

void PhysicsWorld::UpdateMassProps(Rigidbody* rb) {
  auto& s = rb->state_;
  btRigidBody* body = s.body;
  if (s.appliedKinematic) {
    body->setMassProps(0, btVector3(0, 0, 0));
    // Massless makes Bullet mark the body static, and a body added as static is never given the chance to
    // sleep: once woken it would stay awake and keep waking whatever touches it.
    body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  } else {
    const float m = std::max(rb->mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    body->getCollisionShape()->calculateLocalInertia(m, inertia);
    body->setMassProps(m, inertia);
  }
  body->updateInertiaTensor();
  s.appliedMass = rb->mass;
}

void PhysicsWorld::RebuildBodyShape(Rigidbody* rb) {
  auto& s = rb->state_;
  s.structureDirty = false;
  const btTransform bodyPose = s.body->getWorldTransform();
  btCollisionShape* old = s.ownShape;
  btCollisionShape* shape = nullptr;
  const bool single = s.colliders.size() == 1 && &s.colliders[0]->gameObject() == &rb->gameObject() &&
                      s.colliders[0]->center == Vec3(0, 0, 0);
  for (Collider* c : s.colliders) Resize(c);
  if (single) {
    shape = s.colliders[0]->state_.shape;
    s.ownShape = nullptr;
  } else if (s.colliders.empty()) {
    shape = s.ownShape = new btEmptyShape();
  } else {
    auto* compound = new btCompoundShape(true, static_cast<int>(s.colliders.size()));
    const btTransform inv = bodyPose.inverse();
    for (Collider* c : s.colliders) compound->addChildShape(inv * ColliderPose(*c), c->state_.shape);
    shape = s.ownShape = compound;
  }
  bool allTrigger = !s.colliders.empty();
  for (Collider* c : s.colliders) {
    auto& cs = c->state_;
    allTrigger = allTrigger && c->isTrigger;
    cs.appliedCenter = c->center;
    cs.appliedTrigger = c->isTrigger;
    cs.appliedFriction = c->friction;
    cs.appliedBounciness = c->bounciness;
    cs.appliedLayer = c->gameObject().layer;
    cs.seenVersion = c->transform().version();
  }
  const bool wasIn = s.inWorld;
  if (wasIn) {
    WakeAround(s.body);
    RemoveBodyFromWorld(rb);
  }
  s.body->setCollisionShape(shape);
  ++geometryVersion_;
  if (!s.colliders.empty()) {
    s.body->setFriction(s.colliders[0]->friction);
    s.body->setRestitution(s.colliders[0]->bounciness);
  }
  s.appliedTrigger = allTrigger;
  s.appliedLayer = s.colliders.empty() ? rb->gameObject().layer : s.colliders[0]->gameObject().layer;
  int flags = s.body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (allTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  s.body->setCollisionFlags(flags);
  UpdateMassProps(rb);
  if (wasIn) AddBodyToWorld(rb);
  s.body->activate(true);
  delete old;
}

// Kind, trigger or layer changes need Bullet to find the body's pairs afresh.
void PhysicsWorld::Reinsert(Rigidbody* rb) {
  auto& s = rb->state_;
  RemoveBodyFromWorld(rb);
  AddBodyToWorld(rb);
  s.body->activate(true);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody* rb) {
  auto& s = rb->state_;
  btRigidBody* body = s.body;
  if (s.structureDirty) RebuildBodyShape(rb);
  bool reinsert = false;
  if (rb->isKinematic != s.appliedKinematic || (rb->isKinematic && s.appliedMass < 0)) {
    s.appliedKinematic = rb->isKinematic;
    int flags = body->getCollisionFlags();
    // A kinematic body sleeps like any other once it has stood still: one kept awake for ever would wake
    // every body it touches each step (Bullet's rule), so nothing resting against it could sleep. Moving
    // it wakes it again (SyncBody).
    flags = rb->isKinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                            : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    body->forceActivationState(ACTIVE_TAG);
    body->setDeactivationTime(0);
    body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    s.settled = false;
    s.settleTime = 0;
    s.settleAnchor = FromBt(PoseOf(rb->transform()).getOrigin());
    // A switch starts still from where the transform is: no velocity carried over either way.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
    body->clearForces();
    const btTransform pose = PoseOf(rb->transform());
    body->setWorldTransform(pose);
    body->setInterpolationWorldTransform(pose);
    s.seenVersion = rb->transform().version();
    UpdateMassProps(rb);
    s.appliedGravity = !rb->useGravity;  // dynamic bodies get their gravity below
    reinsert = true;
  }
  if (rb->mass != s.appliedMass) UpdateMassProps(rb);
  // Triggers and layers of attached colliders.
  bool allTrigger = !s.colliders.empty();
  for (Collider* c : s.colliders) allTrigger = allTrigger && c->isTrigger;
  const int layer = s.colliders.empty() ? rb->gameObject().layer : s.colliders[0]->gameObject().layer;
  if (allTrigger != s.appliedTrigger) {
    s.appliedTrigger = allTrigger;
    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (allTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body->setCollisionFlags(flags);
    reinsert = true;
  }
  if (layer != s.appliedLayer) {
    s.appliedLayer = layer;
    reinsert = true;
  }
  if (reinsert) Reinsert(rb);
  const bool gravityOn = rb->useGravity && !rb->isKinematic;
  if (gravityOn != s.appliedGravity) {
    s.appliedGravity = gravityOn;
    int bf = body->getFlags();
    if (gravityOn) {
      bf &= ~BT_DISABLE_WORLD_GRAVITY;
    } else {
      bf |= BT_DISABLE_WORLD_GRAVITY;
    }
    body->setFlags(bf);
    body->setGravity(gravityOn ? ToBt(gravity_) : btVector3(0, 0, 0));
    body->activate(true);
  }
  if (rb->drag != s.appliedDrag || rb->angularDrag != s.appliedAngularDrag) {
    s.appliedDrag = rb->drag;
    s.appliedAngularDrag = rb->angularDrag;
    body->setDamping(DampingFor(rb->drag), DampingFor(rb->angularDrag));
  }
  if (rb->constraints != s.appliedConstraints) {
    s.appliedConstraints = rb->constraints;
    const unsigned k = rb->constraints;
    body->setLinearFactor(btVector3(k & Rigidbody::FreezePositionX ? 0 : 1, k & Rigidbody::FreezePositionY ? 0 : 1,
                                    k & Rigidbody::FreezePositionZ ? 0 : 1));
    body->setAngularFactor(btVector3(k & Rigidbody::FreezeRotationX ? 0 : 1, k & Rigidbody::FreezeRotationY ? 0 : 1,
                                     k & Rigidbody::FreezeRotationZ ? 0 : 1));
    btVector3 v = body->getLinearVelocity() * body->getLinearFactor();
    body->setLinearVelocity(v);
    body->setAngularVelocity(body->getAngularVelocity() * body->getAngularFactor());
    body->activate(true);
  }
}

bool PhysicsWorld::PrepareBody(Rigidbody* rb) {
  if (rb->state_.world != this || !rb->state_.body) return false;
  // Placement comes before the settings, so a collider added since the last step already counts in
  // the shape and mass when this returns true. False means the body is not live in this world.
  PlaceColliders();
  ApplyBodySettings(rb);
  return true;
}

// ---- per-step synchronisation ------------------------------------------------------------------------

bool PhysicsWorld::Resize(Collider* c) {
  auto& s = c->state_;
  const Transform& t = c->transform();
  if (t.version() != s.scaleVersion) {
    s.scale = t.lossyScale();
    s.scaleVersion = t.version();
  }
  const Vec3 input = c->ShapeInput();
  if (s.sized && input == s.sizedInput && s.scale == s.sizedScale) return false;
  s.sized = true;
  s.sizedInput = input;
  s.sizedScale = s.scale;
  return c->ResizeShape(*s.shape, s.scale);
}

void PhysicsWorld::SyncCollider(Collider* c) {
  auto& s = c->state_;
  const Transform& t = c->transform();
  const unsigned version = t.version();
  if (s.placement == Collider::Placement::Static) {
    btCollisionObject* o = s.staticObject;
    bool moved = version != s.seenVersion || c->center != s.appliedCenter;
    const bool resized = Resize(c);
    if (moved || resized) {
      WakeAround(o);
      o->setWorldTransform(ColliderPose(*c));
      s.seenVersion = version;
      s.appliedCenter = c->center;
      bullet_->world.updateSingleAabb(o);
      WakeAround(o);
      ++geometryVersion_;
    }
    if (c->isTrigger != s.appliedTrigger || c->gameObject().layer != s.appliedLayer) {
      // Flags and layer decide the pairs: put it in afresh.
      RemoveStatic(c);
      MakeStatic(c);
      return;
    }
    if (c->friction != s.appliedFriction || c->bounciness != s.appliedBounciness) {
      o->setFriction(c->friction);
      o->setRestitution(c->bounciness);
      s.appliedFriction = c->friction;
      s.appliedBounciness = c->bounciness;
    }
    return;
  }
  if (s.placement != Collider::Placement::Attached) return;
  Rigidbody* rb = s.body;
  auto& bs = rb->state_;
  if (bs.structureDirty) return;  // rebuilt from scratch with the body
  const bool single = !bs.ownShape;
  if (single && c->center != Vec3(0, 0, 0)) {
    bs.structureDirty = true;
    return;
  }
  bool changed = Resize(c);
  if (!single && (version != s.seenVersion || c->center != s.appliedCenter || changed)) {
    auto* compound = static_cast<btCompoundShape*>(bs.ownShape);
    const auto& cs = bs.colliders;
    const int index = static_cast<int>(std::find(cs.begin(), cs.end(), c) - cs.begin());
    const btTransform local = PoseOf(rb->transform()).inverse() * ColliderPose(*c);
    compound->updateChildTransform(index, local, true);
    changed = true;
  }
  s.seenVersion = version;
  s.appliedCenter = c->center;
  if (changed) {
    UpdateMassProps(rb);
    bs.body->activate(true);
    ++geometryVersion_;
  }
  // The ray filter reads these from the collider; a cached ray must not outlive a change.
  if (c->isTrigger != s.appliedTrigger || c->gameObject().layer != s.appliedLayer) {
    s.appliedTrigger = c->isTrigger;
    s.appliedLayer = c->gameObject().layer;
    ++geometryVersion_;
  }
  if (c->friction != s.appliedFriction || c->bounciness != s.appliedBounciness) {
    s.appliedFriction = c->friction;
    s.appliedBounciness = c->bounciness;
    if (!bs.colliders.empty() && bs.colliders[0] == c) {
      bs.body->setFriction(c->friction);
      bs.body->setRestitution(c->bounciness);
    }
  }
}

void PhysicsWorld::SyncBody(Rigidbody* rb) {
  auto& s = rb->state_;
  ApplyBodySettings(rb);
  btRigidBody* body = s.body;
  const unsigned version = rb->transform().version();
  if (version != s.seenVersion) {
    s.seenVersion = version;
    const btTransform pose = PoseOf(rb->transform());
    if (s.appliedKinematic) {
      // Bullet derives the kinematic velocity from the last pose to this one, so it pushes what it meets.
      // A transform touched without moving (a parent or sibling change, the same pose set again) leaves
      // a resting kinematic body, and what rests against it, asleep.
      if (!(pose == body->getWorldTransform())) {
        body->setWorldTransform(pose);
        body->activate(true);
        ++geometryVersion_;
      }
    } else {
      // Code moved a dynamic body: it is put there, keeping its velocity.
      body->setCenterOfMassTransform(pose);
      body->setInterpolationWorldTransform(pose);
      body->activate(true);
      ++geometryVersion_;
    }
  }
  s.wasActive = body->isActive();
  if (!s.appliedKinematic && (rb->constraints & Rigidbody::FreezePosition)) {
    s.frozenPosition = FromBt(body->getWorldTransform().getOrigin());
  }
}

void PhysicsWorld::SyncTransforms() {
  if (!bullet_) return;
  if (Layers::matrixVersion() != matrixVersion_) RefilterAll();
  // Colliders are placed first, then synced, then the bodies. SyncCollider may mark a body's
  // structure dirty, and SyncBody has to come later to rebuild it before the step.
  PlaceColliders();
  for (Collider* c : colliders_) SyncCollider(c);
  for (Rigidbody* rb : bodies_) SyncBody(rb);
}

// Bullet consults the filter when two boxes begin to overlap, so existing pairs would keep their
// old answer. Taking each placed object out and putting it back makes it ask again.
void PhysicsWorld::RefilterAll() {
  matrixVersion_ = Layers::matrixVersion();
  for (Collider* c : std::vector<Collider*>(colliders_)) {
    if (c->state_.placement == Collider::Placement::Static) {
      RemoveStatic(c);
      MakeStatic(c);
    }
  }
  for (Rigidbody* rb : bodies_) Reinsert(rb);
}

void PhysicsWorld::WriteBack() {
  for (Rigidbody* rb : bodies_) {
    auto& s = rb->state_;
    if (s.appliedKinematic) continue;
    btRigidBody* body = s.body;
    if (!s.wasActive && !body->isActive()) continue;
    ++geometryVersion_;
    btTransform pose = body->getWorldTransform();
    const unsigned k = rb->constraints;
    if (k & Rigidbody::FreezePosition) {
      // Solver corrections can still nudge a frozen axis; hold it exactly.
      btVector3 o = pose.getOrigin();
      if (k & Rigidbody::FreezePositionX) o.setX(s.frozenPosition.x);
      if (k & Rigidbody::FreezePositionY) o.setY(s.frozenPosition.y);
      if (k & Rigidbody::FreezePositionZ) o.setZ(s.frozenPosition.z);
      if (o != pose.getOrigin()) {
        pose.setOrigin(o);
        body->setWorldTransform(pose);
      }
    }
    Transform& t = rb->transform();
    t.SetPosition(FromBt(pose.getOrigin()));
    t.SetRotation(FromBt(pose.getRotation()));
    s.seenVersion = t.version();
    for (Collider* c : s.colliders) c->state_.seenVersion = c->transform().version();
    // Bullet took the bounds before this step moved the body; asleep, it would keep them.
    if (!body->isActive()) bullet_->world.updateSingleAabb(body);
  }
}

void PhysicsWorld::Settle(float dt) {
  for (Rigidbody* rb : bodies_) {
    auto& s = rb->state_;
    btRigidBody* body = s.body;
    if (s.appliedKinematic || !body || !s.inWorld) continue;
    const Vec3 at = FromBt(body->getWorldTransform().getOrigin());
    if (!body->isActive()) {
      // The anchor follows a sleeping body, so its time starts from zero on waking. The settled
      // flag stays, and with it the higher thresholds, until the body drifts away.
      s.settleAnchor = at;
      s.settleTime = 0;
      continue;
    }
    const Vec3 d = at - s.settleAnchor;
    // Squared lengths avoid a root. A body sliding at 0.2 m/s leaves the 0.05 m radius after about
    // 0.25 s, well before kSettleTime, so it keeps the low thresholds.
    if (glm::dot(d, d) > kSettleDrift * kSettleDrift) {
      s.settleAnchor = at;
      s.settleTime = 0;
      if (s.settled) {
        s.settled = false;
        body->setSleepingThresholds(kSleepLinear, kSleepAngular);
      }
      continue;
    }
    s.settleTime += dt;
    if (!s.settled && s.settleTime >= kSettleTime) {
      s.settled = true;
      body->setSleepingThresholds(kSettledLinear, kSettledAngular);
    }
  }
}

void PhysicsWorld::PhysicsStep(float fixedDt) {
  if (!bullet_) return;
  SyncTransforms();
  // With 0 substeps Bullet advances once by exactly fixedDt, instead of gathering time and cutting
  // it into steps of its own.
  bullet_->world.stepSimulation(fixedDt, 0);
  WriteBack();
  Settle(fixedDt);
  // Hooks run at the end, when the transforms hold this step's poses and no loop over bodies_ or
  // colliders_ is under way that an added or removed component could upset.
  contacts_.Collect(bullet_->dispatcher);
  contacts_.Deliver();
}

// ---- queries ---------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
  hit = RaycastHit();
  if (!bullet_) return false;
  const float len = glm::length(direction);
  if (!(len > 0) || !(maxDistance > 0)) return false;
  SyncTransforms();
  bullet_->world.updateAabbs();
  const Vec3 dir = direction / len;
  // "No limit" is the far side of everything in the world; a huge length would cost the hit its precision.
  btVector3 lo, hi;
  bullet_->broadphase.getBroadphaseAabb(lo, hi);
  const Vec3 o = origin;
  float reach = 0;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
    reach = std::max(reach, glm::length(corner - o));
  }
  const float length = std::min(maxDistance, reach + 1.0f);
  // A resting scene answers the same ray the same way: the landing marker asks it every frame.
  RayKept& kept = rayKept_;
  if (rayKeptValid_ && kept.version == geometryVersion_ && kept.origin == origin && kept.dir == dir &&
      kept.length == length && kept.layerMask == layerMask && kept.hitTriggers == hitTriggers) {
    hit = kept.hit;
    return kept.found;
  }
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
  RayCallback cb(from, to, layerMask, hitTriggers);
  bullet_->world.rayTest(from, to, cb);
  const bool found = cb.hasHit() && cb.collider;
  if (found) {
    hit.collider = cb.collider;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld);
    hit.distance = cb.m_closestHitFraction * length;
  }
  kept = {geometryVersion_, origin, dir, length, layerMask, hitTriggers, found, hit};
  rayKeptValid_ = true;
  return found;
}

}  // namespace engine
