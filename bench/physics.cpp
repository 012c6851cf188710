// Per-step cost of 200 mixed spheres and boxes settling in a walled 6 × 13 box: through the engine's physics
// layer, through a whole engine frame, and through plain Bullet stepping the same scene.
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

double gOurs = 0, gFrame = 0, gPlain = 0;  // seconds per step, last run of each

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
  double total = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildEngineScene();
    state.ResumeTiming();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Get();
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) physics.PhysicsStep(kDt);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    steps += kSteps;
  }
  engine::World::ResetForTests();
  gOurs = total / double(steps);
  state.counters["us_per_step"] = gOurs * 1e6;
}

void BM_EngineFrame(benchmark::State& state) {
  double total = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    BuildEngineScene();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) engine::World::Get().Frame(kDt);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    steps += kSteps;
  }
  engine::World::ResetForTests();
  gFrame = total / double(steps);
  state.counters["us_per_step"] = gFrame * 1e6;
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
  double total = 0;
  int64_t steps = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<PlainScene>();
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) scene->world.stepSimulation(kDt, 0);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    steps += kSteps;
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
  gPlain = total / double(steps);
  state.counters["us_per_step"] = gPlain * 1e6;
}

// Materials are averaged by the engine's layer; make plain Bullet do the same before anything runs.
btScalar Average(const btCollisionObject* a, const btCollisionObject* b) { return (a->getFriction() + b->getFriction()) / 2; }
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) / 2;
}

BENCHMARK(BM_PlainBullet)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_OurLayer)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
  gCalculateCombinedFrictionCallback = &Average;
  gCalculateCombinedRestitutionCallback = &AverageBounce;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gPlain > 0 && gOurs > 0) {
    std::printf("per step: plain Bullet %.1f us, our layer %.1f us (ratio %.3f, target <= 1.3)", gPlain * 1e6,
                gOurs * 1e6, gOurs / gPlain);
    if (gFrame > 0) std::printf(", whole engine frame %.1f us (ratio %.3f)", gFrame * 1e6, gFrame / gPlain);
    std::printf("\n");
  }
  return 0;
}
