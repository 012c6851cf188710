// Frame cost of the drop-and-merge field (update, physics, contact handling; no rendering) with 60 and
// 150 pieces at rest in a map, against plain Bullet stepping the same bodies the same way.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "content/field/FieldContent.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/resources/SceneLoader.h"
#include "game/boot/GameOptions.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/CubeManager.h"
#include "game/shell/SingletonRegistry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Spot {
  float x, y;
  int level;
};

// Rows of small pieces, levels 1 and 2 alternating, dropped a little apart into the first map.
std::vector<Spot> Spots(int n) {
  std::vector<Spot> out;
  for (int i = 0; i < n; ++i) {
    const int row = i / 11, col = i % 11;
    out.push_back({-2.5f + 0.5f * float(col) + 0.05f * float(row % 2), -2.6f + 0.62f * float(row), 1 + (i + row) % 2});
  }
  return out;
}

void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(kFrame);
  }
}

void BootField(int pieces) {
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  engine::Random::Seed(5);
  static const std::filesystem::path dir = std::filesystem::temp_directory_path() / "nm-bench-field";
  std::filesystem::remove_all(dir);
  game::GameOptions options;
  options.dataDir = dir.string();
  std::filesystem::path applied;
  std::string err;
  options.Apply(&applied, &err);
  content::RegisterAll();
  engine::SceneLoader::LoadScene("Main");
  Frames(2);
  content::RegisterFieldPrefabs();
  content::BuildField(nullptr);
  Frames(1);
  game::BattleManager* bm = game::BattleManager::Instance();
  bm->gameType = game::GameType::Cube;
  bm->StartGame();
  for (const Spot& s : Spots(pieces)) {
    game::Cube* c = game::CubeManager::Instance().Create();
    c->Init(s.level, "", false);
    c->transform().SetPosition({s.x, s.y, 0});
    c->OpenRigidbody();
    // Kept from merging so the count stays put; their contacts are still handled every step.
    c->isCollision = true;
  }
  Frames(300);
}

void BM_FieldFrame(benchmark::State& state) {
  BootField(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(kFrame);
  }
  state.counters["pieces"] = static_cast<double>(game::CubeManager::Instance().cubeList.size());
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
}

// The same walls, floor and boxes in plain Bullet, stepped with the engine's fixed 0.02 s step.
void BM_PlainBullet(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity({0, -9.81f, 0});
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  auto add = [&](btCollisionShape* shape, btVector3 at, float mass) {
    shapes.emplace_back(shape);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), shape, inertia);
    info.m_friction = 0.4f;
    info.m_restitution = 0.2f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    if (mass > 0) {
      bodies.back()->setLinearFactor({1, 1, 0});
      bodies.back()->setAngularFactor({0, 0, 1});
    }
    world.addRigidBody(bodies.back().get());
  };
  add(new btBoxShape({1.55f, 0.2f, 0.6f}), {-1.55f, -3.2f, 0}, 0);
  add(new btBoxShape({1.55f, 0.2f, 0.6f}), {1.55f, -3.2f, 0}, 0);
  add(new btBoxShape({3.1f, 0.1f, 0.6f}), {0, -3.5f, 0}, 0);
  add(new btBoxShape({0.2f, 6.4f, 0.6f}), {-3.1f, 3.0f, 0}, 0);
  add(new btBoxShape({0.2f, 6.4f, 0.6f}), {3.1f, 3.0f, 0}, 0);
  add(new btBoxShape({3.1f, 0.2f, 0.6f}), {0, 9.6f, 0}, 0);
  const float sizes[3] = {0, 1.0f, 1.35f};
  for (const Spot& s : Spots(n)) {
    const float half = 0.21f * sizes[s.level];
    add(new btBoxShape({half, half, half}), {s.x, s.y, 0}, 1);
  }
  for (int i = 0; i < 300; ++i) world.stepSimulation(kFrame, 5, 0.02f);
  for (auto _ : state) world.stepSimulation(kFrame, 5, 0.02f);
  state.counters["pieces"] = n;
  for (auto& b : bodies) world.removeRigidBody(b.get());
}

}  // namespace

BENCHMARK(BM_FieldFrame)->Arg(60)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBullet)->Arg(60)->Arg(150)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
