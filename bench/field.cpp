// Frame cost of the drop-and-merge field (update, physics, contact handling; no rendering) with 50 to 300
// pieces dropped into the first map and left to settle, against plain Bullet stepping a mirror of the
// same scene: every collider's shape, pose, friction and bounce, every body's mass, drag, axis locks and
// sleep thresholds, the engine's settle rule, the same averaging of materials and the same fixed step.
// Both report how many pieces sleep once settled.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "content/field/FieldContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/resources/SceneLoader.h"
#include "game/boot/GameOptions.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/CubeManager.h"
#include "game/shell/SingletonRegistry.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFixedStep = 0.02f;
constexpr int kSettleFrames = 900;
// The engine's sleep thresholds (low, so a sliding piece never reads zero velocity), and its settle rule:
// a body that stayed within a small drift of one spot for half a second takes Bullet's usual thresholds
// (and so can sleep); moving on takes the low ones back.
constexpr float kSleepLinear = 0.1f, kSleepAngular = 0.1f;
constexpr float kSettledLinear = 0.8f, kSettledAngular = 1.0f;
constexpr float kSettleDrift = 0.05f, kSettleTime = 0.5f;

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

float DampingFor(float drag) {
  if (drag <= 0) return 0;
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * kFixedStep), 1.0f / kFixedStep), 0.0f, 1.0f);
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * 0.5f;
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * 0.5f;
}

// Plain Bullet with what the engine's scene holds, read from its components before anything steps.
class Mirror {
 public:
  Mirror() {
    // Bullet's material callbacks are process globals: set for this world, put back afterwards.
    oldFriction_ = gCalculateCombinedFrictionCallback;
    oldRestitution_ = gCalculateCombinedRestitutionCallback;
    gCalculateCombinedFrictionCallback = &AverageFriction;
    gCalculateCombinedRestitutionCallback = &AverageRestitution;
    world_.setGravity({0, -9.81f, 0});
    world_.setInternalTickCallback(&Mirror::AfterStep, this);
    for (engine::Collider* c : engine::World::Get().FindObjectsOfType<engine::Collider>()) {
      if (!c->isActiveAndEnabled()) continue;
      Add(*c);
    }
  }
  ~Mirror() {
    for (auto& o : objects_) world_.removeCollisionObject(o.get());
    gCalculateCombinedFrictionCallback = oldFriction_;
    gCalculateCombinedRestitutionCallback = oldRestitution_;
  }
  void Frame() { world_.stepSimulation(kFrame, 5, kFixedStep); }
  int Bodies() const { return static_cast<int>(bodies_.size()); }
  int Sleeping() const {
    return static_cast<int>(std::count_if(bodies_.begin(), bodies_.end(), [](const btRigidBody* b) { return !b->isActive(); }));
  }

 private:
  struct Settling {
    btVector3 anchor;
    float time = 0;
    bool settled = false;
  };
  static void AfterStep(btDynamicsWorld* world, btScalar dt) {
    auto* self = static_cast<Mirror*>(world->getWorldUserInfo());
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
      shape = new btBoxShape(btVector3(std::abs(box->size.x * s.x), std::abs(box->size.y * s.y), std::abs(box->size.z * s.z)) * 0.5f);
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
      body->setLinearFactor({k & R::FreezePositionX ? 0.f : 1.f, k & R::FreezePositionY ? 0.f : 1.f, k & R::FreezePositionZ ? 0.f : 1.f});
      body->setAngularFactor({k & R::FreezeRotationX ? 0.f : 1.f, k & R::FreezeRotationY ? 0.f : 1.f, k & R::FreezeRotationZ ? 0.f : 1.f});
      if (c.isTrigger) body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world_.addRigidBody(body.get());
      if (!rb->useGravity) body->setGravity({0, 0, 0});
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
  decltype(gCalculateCombinedFrictionCallback) oldFriction_ = nullptr;
  decltype(gCalculateCombinedRestitutionCallback) oldRestitution_ = nullptr;
};

// The field with its pieces placed and their bodies open, not yet stepped.
void BootField(int pieces) {
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  engine::Log::SetConsole(false);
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
}

int SleepingPieces() {
  int n = 0;
  for (game::Cube* c : game::CubeManager::Instance().cubeList) n += c->rbody && c->rbody->IsSleeping();
  return n;
}

void BM_FieldFrame(benchmark::State& state) {
  BootField(static_cast<int>(state.range(0)));
  Frames(kSettleFrames);
  for (auto _ : state) {
    engine::Input::BeginFrame();
    engine::World::Get().Frame(kFrame);
  }
  state.counters["pieces"] = static_cast<double>(game::CubeManager::Instance().cubeList.size());
  state.counters["sleeping"] = SleepingPieces();
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
}

void BM_PlainBullet(benchmark::State& state) {
  BootField(static_cast<int>(state.range(0)));
  {
    // The mirror is read before the engine steps, then the engine's world goes away.
    Mirror mirror;
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    for (int i = 0; i < kSettleFrames; ++i) mirror.Frame();
    for (auto _ : state) mirror.Frame();
    state.counters["pieces"] = mirror.Bodies();
    state.counters["sleeping"] = mirror.Sleeping();
  }
}

}  // namespace

BENCHMARK(BM_FieldFrame)->Name("field_frame/ours")->Arg(0)->Arg(50)->Arg(100)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainBullet)->Name("field_frame/peer")->Arg(0)->Arg(50)->Arg(100)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
