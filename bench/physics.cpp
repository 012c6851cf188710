// Cost of 300 steps of 200 mixed spheres and boxes settling in a walled 6 × 13 box: through the engine's
// physics layer, through a whole engine frame, and through plain Bullet stepping the same scene with the
// same settings. Each repetition builds its scene afresh; run with repetitions and random interleaving
// (scripts/bench does) so the peer and ours share the machine's drift, and compare medians.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

constexpr int kBodies = 200;
constexpr int kSteps = 300;  // 6 s of game time: the drop and the settling
constexpr float kDt = 0.02f;
constexpr float kWidth = 6, kDepth = 13, kWallHeight = 4, kWall = 0.5f;
constexpr float kRadius = 0.4f, kBox = 0.7f;

struct Slab {
  btVector3 centre, size;
};
std::vector<Slab> Walls() {
  return {{{0, -kWall / 2, 0}, {kWidth + 2 * kWall, kWall, kDepth + 2 * kWall}},
          {{-(kWidth + kWall) / 2, kWallHeight / 2, 0}, {kWall, kWallHeight, kDepth}},
          {{(kWidth + kWall) / 2, kWallHeight / 2, 0}, {kWall, kWallHeight, kDepth}},
          {{0, kWallHeight / 2, -(kDepth + kWall) / 2}, {kWidth, kWallHeight, kWall}},
          {{0, kWallHeight / 2, (kDepth + kWall) / 2}, {kWidth, kWallHeight, kWall}}};
}
// 5 × 10 columns, 4 high, alternating spheres and boxes, slightly offset so the heap tumbles.
btVector3 Spot(int i) {
  const int x = i % 5, z = (i / 5) % 10, y = i / 50;
  return {-2.0f + float(x) + 0.05f * float(z % 3), 1.0f + 1.2f * float(y), -5.4f + 1.2f * float(z) + 0.07f * float(x % 2)};
}
bool IsSphere(int i) { return i % 2 == 0; }

void BuildEngineScene() {
  using namespace engine;
  World::ResetForTests();
  for (const Slab& w : Walls()) {
    GameObject* go = GameObject::Create("wall");
    go->transform().SetPosition({w.centre.x(), w.centre.y(), w.centre.z()});
    go->AddComponent<BoxCollider>()->size = {w.size.x(), w.size.y(), w.size.z()};
  }
  for (int i = 0; i < kBodies; ++i) {
    GameObject* go = GameObject::Create("piece");
    const btVector3 p = Spot(i);
    go->transform().SetPosition({p.x(), p.y(), p.z()});
    go->AddComponent<Rigidbody>();
    if (IsSphere(i)) {
      go->AddComponent<SphereCollider>()->radius = kRadius;
    } else {
      go->AddComponent<BoxCollider>()->size = engine::Vec3(kBox);
    }
  }
}

void BM_OurLayer(benchmark::State& state) {
  for (auto _ : state) {
    BuildEngineScene();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) physics.PhysicsStep(kDt);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  engine::World::ResetForTests();
}

void BM_EngineFrame(benchmark::State& state) {
  for (auto _ : state) {
    BuildEngineScene();
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) engine::World::Get().Frame(kDt);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  engine::World::ResetForTests();
}

// Materials averaged as the engine's layer does; Bullet's callbacks are process globals, so they are set
// for the peer's run and put back after it.
btScalar Average(const btCollisionObject* a, const btCollisionObject* b) { return (a->getFriction() + b->getFriction()) / 2; }
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) / 2;
}

// The same world settings the engine uses: sleep thresholds, angular damping, averaged materials.
struct PlainScene {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;

  PlainScene() {
    world.setGravity(btVector3(0, -9.81f, 0));
    for (const Slab& w : Walls()) {
      shapes.push_back(std::make_unique<btBoxShape>(w.size * 0.5f));
      auto o = std::make_unique<btCollisionObject>();
      o->setCollisionShape(shapes.back().get());
      o->setWorldTransform(btTransform(btQuaternion::getIdentity(), w.centre));
      o->setFriction(0.6f);
      o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
      o->forceActivationState(ISLAND_SLEEPING);
      world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                               btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      objects.push_back(std::move(o));
    }
    const float angularDamping = 1.0f - std::pow(1.0f / (1.0f + 0.05f * kDt), 1.0f / kDt);
    for (int i = 0; i < kBodies; ++i) {
      if (IsSphere(i)) {
        shapes.push_back(std::make_unique<btSphereShape>(kRadius));
      } else {
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(kBox, kBox, kBox) * 0.5f));
      }
      btVector3 inertia;
      shapes.back()->calculateLocalInertia(1, inertia);
      btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, shapes.back().get(), inertia);
      auto b = std::make_unique<btRigidBody>(info);
      b->setWorldTransform(btTransform(btQuaternion::getIdentity(), Spot(i)));
      b->setSleepingThresholds(0.1f, 0.1f);
      b->setDamping(0, angularDamping);
      b->setFriction(0.6f);
      world.addRigidBody(b.get());
      objects.push_back(std::move(b));
    }
  }
  ~PlainScene() {
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
};

void BM_PlainBullet(benchmark::State& state) {
  const CalculateCombinedCallback friction = gCalculateCombinedFrictionCallback;
  const CalculateCombinedCallback restitution = gCalculateCombinedRestitutionCallback;
  gCalculateCombinedFrictionCallback = &Average;
  gCalculateCombinedRestitutionCallback = &AverageBounce;
  for (auto _ : state) {
    auto scene = std::make_unique<PlainScene>();
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) scene->world.stepSimulation(kDt, 0);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  gCalculateCombinedFrictionCallback = friction;
  gCalculateCombinedRestitutionCallback = restitution;
}

// The whole engine frame is compared with the same plain Bullet run.
BENCHMARK(BM_PlainBullet)->Name("physics_300_steps/peer")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_OurLayer)->Name("physics_300_steps/ours")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_PlainBullet)->Name("physics_300_frames/peer")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_EngineFrame)->Name("physics_300_frames/ours")->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
