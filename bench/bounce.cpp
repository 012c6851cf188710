// Frame cost of the bounce table (update, physics, contact handling, the balls' number labels; no
// rendering) with 30 and 80 balls on the board, against plain Bullet stepping a mirror of the table read
// once the engine's balls have had their first two seconds (bench/BulletMirror.h): the same bodies in
// the same state, so the same balls sleep or stay awake on both sides. The game's frame also runs the
// whole main scene; Arg 0 shows that part. Hand-built Bullet tables, balls sleeping and kept awake, are
// shown beside them for reference.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BulletMirror.h"
#include "content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/SceneLoader.h"
#include "game/data/GameData.h"
#include "game/modes/bounce/Ball.h"
#include "game/modes/bounce/BounceBallManager.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/HomePanel.h"
#include "game/boot/GameOptions.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Spot {
  float x, z;
  int level;
};

// Rows of seven small balls from the launcher end up, levels 1 and 2 in a checker, never a ball beside one
// of its own level. A level 1 and a level 2 ball are 0.888 across, so neighbours lie 0.002 apart: Bullet
// makes no contact point between spheres that are apart, and this table times resting balls without
// contacts (closer, they touch and the push zone by the launcher sets the front rows moving).
std::vector<Spot> Spots(int n) {
  std::vector<Spot> out;
  for (int row = 0; static_cast<int>(out.size()) < n; ++row) {
    for (int col = 0; col < 7 && static_cast<int>(out.size()) < n; ++col) {
      // The middle of the first and the last row is left to the launcher's ball and the goal ball.
      if (col == 3 && (row == 0 || row == 11)) continue;
      out.push_back({-2.67f + 0.89f * float(col), -4.5f + 0.89f * float(row), 1 + (row + col) % 2});
    }
  }
  return out;
}

float Radius(int level) { return 0.3f * (1.3f + 0.12f * float(level)); }

// The engine's drag (velocity divided by 1 + drag·dt each 0.02 s step) as Bullet damping.
float Damping(float drag) { return 1.0f - std::pow(1.0f / (1.0f + drag * 0.02f), 1.0f / 0.02f); }

void Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(kFrame);
  }
}

// One folder per run: two runs at once (other worktrees) would otherwise clear each other's save.
const std::filesystem::path& DataDir() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("nm-bench-bounce-" + std::to_string(getpid()));
  return dir;
}

void BootTable(int balls) {
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  engine::Random::Seed(5);
  const std::filesystem::path dir = DataDir();
  std::filesystem::remove_all(dir);
  game::GameOptions options;
  options.dataDir = dir.string();
  std::filesystem::path applied;
  std::string err;
  options.Apply(&applied, &err);
  content::RegisterAll();
  engine::SceneLoader::LoadScene("Main");
  Frames(60);
  // Opened as a player would: one mode after another.
  while (game::GameData::Instance().PlayerInfo().nowMode < 5) game::GameData::Instance().AddMode();
  game::BattleManager::Instance()->BaceHome();
  game::UIManager::Get<game::HomePanel>()->SetMode(5);
  Frames(60);
  game::BounceBattleManager* bounce = game::BounceBattleManager::Instance();
  for (const Spot& s : Spots(balls)) {
    game::Ball* b = bounce->CreateBall(s.level, false);
    b->transform().SetPosition({s.x, game::Ball::kRestHeight, s.z});
    b->OpenRigidbody();
    b->isLaunch = true;
  }
  Frames(120);
}

void BM_BounceFrame(benchmark::State& state) {
  BootTable(static_cast<int>(state.range(0)));

  for (auto _ : state) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(kFrame);
  }
  // The moving balls, as the peer counts its bodies: the waiting and the goal ball are held kinematic.
  int balls = 0, awake = 0;
  for (game::Ball* b : game::BounceBallManager::Instance().cubeList) {
    if (!b->rbody || b->rbody->isKinematic) continue;
    ++balls;
    awake += !b->rbody->IsSleeping();
  }
  state.counters["balls"] = balls;
  state.counters["awake"] = awake;
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
}

void BM_Mirror(benchmark::State& state) {
  BootTable(static_cast<int>(state.range(0)));
  {
    bench::BulletMirror mirror;
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    mirror.Start();
    for (auto _ : state) mirror.Frame();
    state.counters["balls"] = mirror.Bodies();
    state.counters["awake"] = mirror.Awake();
  }
}

// A floor, four walls and spheres in plain Bullet (vertical position held, as the table holds it),
// stepped with the engine's fixed 0.02 s step.
void PlainBullet(benchmark::State& state, bool keepAwake) {
  const int n = static_cast<int>(state.range(0));
  engine::Random::Seed(5);
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher(&config);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
  world.setGravity({0, -9.81f, 0});
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btDefaultMotionState>> motions;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  auto add = [&](btCollisionShape* shape, btVector3 at, float mass) -> btRigidBody* {
    shapes.emplace_back(shape);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    motions.push_back(std::make_unique<btDefaultMotionState>(btTransform(btQuaternion::getIdentity(), at)));
    btRigidBody::btRigidBodyConstructionInfo info(mass, motions.back().get(), shape, inertia);
    info.m_friction = 0.2f;
    info.m_restitution = 0.6f;
    bodies.push_back(std::make_unique<btRigidBody>(info));
    world.addRigidBody(bodies.back().get());
    return bodies.back().get();
  };
  add(new btBoxShape({3.3f, 0.2f, 7.2f}), {0, 0.1f, 0.2f}, 0);
  add(new btBoxShape({0.2f, 1.2f, 7.6f}), {-3.5f, 1.3f, 0.2f}, 0);
  add(new btBoxShape({0.2f, 1.2f, 7.6f}), {3.5f, 1.3f, 0.2f}, 0);
  add(new btBoxShape({3.7f, 1.2f, 0.2f}), {0, 1.3f, 7.6f}, 0);
  add(new btBoxShape({3.7f, 1.2f, 0.2f}), {0, 1.3f, -7.2f}, 0);
  for (const Spot& s : Spots(n)) {
    btRigidBody* b = add(new btSphereShape(Radius(s.level)), {s.x, 1.2f, s.z}, 1);
    b->setLinearFactor({1, 0, 1});
    b->setDamping(Damping(0.8f), Damping(0.5f));
    if (keepAwake) b->setActivationState(DISABLE_DEACTIVATION);
  }
  for (int i = 0; i < 120; ++i) world.stepSimulation(kFrame, 5, 0.02f);
  for (auto _ : state) world.stepSimulation(kFrame, 5, 0.02f);
  state.counters["balls"] = n;
  int awake = 0;
  for (auto& b : bodies) awake += b->getInvMass() > 0 && b->isActive();
  state.counters["awake"] = awake;
  for (auto& b : bodies) world.removeRigidBody(b.get());
}

void BM_PlainBullet(benchmark::State& state) { PlainBullet(state, false); }
void BM_PlainBulletAwake(benchmark::State& state) { PlainBullet(state, true); }

}  // namespace

// Arg 0: the rest of the main scene (HUD, panels, the goal and the waiting ball) for reference.
BENCHMARK(BM_BounceFrame)->Name("bounce_frame/ours")->Arg(0)->Arg(30)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Mirror)->Name("bounce_frame/peer")->Arg(30)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBullet)->Name("bounce_bullet_sleeping")->Arg(30)->Arg(80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBulletAwake)->Name("bounce_bullet_awake")->Arg(30)->Arg(80)->Unit(benchmark::kMicrosecond);
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  std::filesystem::remove_all(DataDir(), ignored);
  return 0;
}
