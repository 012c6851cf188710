// Plain Bullet holding what the engine's scene holds at the moment it is read: every enabled collider's
// shape, pose, friction and bounce, every dynamic body's mass, drag, axis locks and gravity, and the
// state the engine's simulation has reached (velocities, which bodies sleep). Kinematic bodies become
// static objects (asleep, as Bullet makes a static rigid body). The engine's settle rule and its averaging of materials are applied the same way, and
// it steps with the engine's fixed 0.02 s step.
//
// Read after the engine has stepped, both sides start timing from the same pile: a pile of pieces is
// chaotic (a 0.1 mm change in where pieces start decides whether it ever falls asleep), so two
// simulations that only start alike do not end alike.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace bench {

class BulletMirror {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr float kFixedStep = 0.02f;

  BulletMirror() {
    world_.setGravity({0, -9.81f, 0});
    world_.setInternalTickCallback(&BulletMirror::AfterStep, this);
    for (engine::Collider* c : engine::World::Get().FindObjectsOfType<engine::Collider>()) {
      if (!c->isActiveAndEnabled()) continue;
      Add(*c);
    }
  }
  ~BulletMirror() {
    for (auto& o : objects_) world_.removeCollisionObject(o.get());
    if (started_) {
      gCalculateCombinedFrictionCallback = oldFriction_;
      gCalculateCombinedRestitutionCallback = oldRestitution_;
    }
  }
  BulletMirror(const BulletMirror&) = delete;
  BulletMirror& operator=(const BulletMirror&) = delete;

  // Bullet's material callbacks are process globals, and the engine's world puts back the ones it found
  // when it goes: take them once it has gone, before the first step.
  void Start() {
    oldFriction_ = gCalculateCombinedFrictionCallback;
    oldRestitution_ = gCalculateCombinedRestitutionCallback;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    started_ = true;
  }
  void Frame() { world_.stepSimulation(kFrame, 5, kFixedStep); }
  int Bodies() const { return static_cast<int>(bodies_.size()); }
  int Sleeping() const {
    return static_cast<int>(
        std::count_if(bodies_.begin(), bodies_.end(), [](const btRigidBody* b) { return !b->isActive(); }));
  }
  int Awake() const { return Bodies() - Sleeping(); }

 private:
  // The engine's sleep thresholds (low, so a sliding piece never reads zero velocity), and its settle
  // rule: a body that stayed within a small drift of one spot for half a second takes Bullet's usual
  // thresholds (and so can sleep); moving on takes the low ones back.
  static constexpr float kSleepLinear = 0.1f, kSleepAngular = 0.1f;
  static constexpr float kSettledLinear = 0.8f, kSettledAngular = 1.0f;
  static constexpr float kSettleDrift = 0.05f, kSettleTime = 0.5f;

  struct Settling {
    btVector3 anchor;
    float time = 0;
    bool settled = false;
  };

  static btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * 0.5f;
  }
  static btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * 0.5f;
  }
  // The engine's drag (velocity divided by 1 + drag·dt each step) as Bullet damping.
  static float DampingFor(float drag) {
    if (drag <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * kFixedStep), 1.0f / kFixedStep), 0.0f, 1.0f);
  }

  static void AfterStep(btDynamicsWorld* world, btScalar dt) {
    auto* self = static_cast<BulletMirror*>(world->getWorldUserInfo());
    for (size_t i = 0; i < self->bodies_.size(); ++i) {
      btRigidBody* body = self->bodies_[i];
      Settling& s = self->settling_[i];
      const btVector3 at = body->getWorldTransform().getOrigin();
      if (!body->isActive()) {
        s.anchor = at;
        s.time = 0;
        continue;
      }
      if ((at - s.anchor).length2() > kSettleDrift * kSettleDrift) {
        s.anchor = at;
        s.time = 0;
        if (s.settled) {
          s.settled = false;
          body->setSleepingThresholds(kSleepLinear, kSleepAngular);
        }
        continue;
      }
      s.time += float(dt);
      if (!s.settled && s.time >= kSettleTime) {
        s.settled = true;
        body->setSleepingThresholds(kSettledLinear, kSettledAngular);
      }
    }
  }

  void Add(const engine::Collider& c) {
    const engine::Transform& t = c.transform();
    const engine::Vec3 s = t.lossyScale();
    btCollisionShape* shape = nullptr;
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
      shape = new btBoxShape(
          btVector3(std::abs(box->size.x * s.x), std::abs(box->size.y * s.y), std::abs(box->size.z * s.z)) * 0.5f);
    } else if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(&c)) {
      shape = new btSphereShape(sphere->radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)}));
    } else {
      return;
    }
    shapes_.emplace_back(shape);
    const engine::Quat r = t.rotation();
    const engine::Vec3 p = t.position() + r * (c.center * s);
    const btTransform pose(btQuaternion(r.x, r.y, r.z, r.w), btVector3(p.x, p.y, p.z));
    const engine::Rigidbody* rb = c.attachedRigidbody();
    if (rb && !rb->isKinematic) {
      btVector3 inertia(0, 0, 0);
      shape->calculateLocalInertia(rb->mass, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(rb->mass, nullptr, shape, inertia);
      auto body = std::make_unique<btRigidBody>(info);
      body->setWorldTransform(pose);
      body->setFriction(c.friction);
      body->setRestitution(c.bounciness);
      body->setSleepingThresholds(kSleepLinear, kSleepAngular);
      body->setDamping(DampingFor(rb->drag), DampingFor(rb->angularDrag));
      const unsigned k = rb->constraints;
      using R = engine::Rigidbody;
      body->setLinearFactor({k & R::FreezePositionX ? 0.f : 1.f, k & R::FreezePositionY ? 0.f : 1.f,
                             k & R::FreezePositionZ ? 0.f : 1.f});
      body->setAngularFactor({k & R::FreezeRotationX ? 0.f : 1.f, k & R::FreezeRotationY ? 0.f : 1.f,
                              k & R::FreezeRotationZ ? 0.f : 1.f});
      if (c.isTrigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      const engine::Vec3 v = rb->velocity(), w = rb->angularVelocity();
      body->setLinearVelocity(btVector3(v.x, v.y, v.z) * body->getLinearFactor());
      body->setAngularVelocity(btVector3(w.x, w.y, w.z) * body->getAngularFactor());
      world_.addRigidBody(body.get());
      if (!rb->useGravity) body->setGravity({0, 0, 0});
      if (rb->IsSleeping()) body->setActivationState(ISLAND_SLEEPING);
      bodies_.push_back(body.get());
      settling_.push_back({pose.getOrigin(), 0, false});
      objects_.push_back(std::move(body));
      return;
    }
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setWorldTransform(pose);
    o->setFriction(c.friction);
    o->setRestitution(c.bounciness);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    // As Bullet sets a static rigid body, and as the engine sets its static colliders: otherwise every
    // sleeping body's pairs with the scenery would be tested again each step.
    o->setActivationState(ISLAND_SLEEPING);
    world_.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    objects_.push_back(std::move(o));
  }

  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<btRigidBody*> bodies_;
  std::vector<Settling> settling_;
  bool started_ = false;
  decltype(gCalculateCombinedFrictionCallback) oldFriction_ = nullptr;
  decltype(gCalculateCombinedRestitutionCallback) oldRestitution_ = nullptr;
};

}  // namespace bench
