#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ContactRecorder.h"
#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace {

struct DropCase {
  const char* name;
  bool sphere;
  float restY;
};

class DropTest : public testing::TestWithParam<DropCase> {};

TEST_P(DropTest, ComesToRestOnTheFloor) {
  World::ResetForTests();
  const DropCase& c = GetParam();
  PhysicsScene::WalledBox(6, 6);
  GameObject* go = c.sphere ? PhysicsScene::Sphere("piece", {0.3f, 3, -0.2f}) : PhysicsScene::Box("piece", {0.3f, 3, -0.2f});
  PhysicsScene::Step(150);
  const Vec3 p = go->transform().position();
  EXPECT_NEAR(p.y, c.restY, 0.03f);
  EXPECT_NEAR(p.x, 0.3f, 0.05f);
  EXPECT_LT(glm::length(PhysicsScene::Body(go).velocity()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DropTest,
                         testing::Values(DropCase{"sphere", true, 0.5f}, DropCase{"box", false, 0.5f}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Rigidbody, ScaledUpSphereCollidesWithItsNewSize) {
  World::ResetForTests();
  PhysicsScene::WalledBox(6, 6);
  GameObject* ball = PhysicsScene::Sphere("ball", {0, 0.6f, 0});
  PhysicsScene::Step(60);
  ASSERT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
  ball->transform().SetLocalScale(Vec3(2));
  PhysicsScene::Step(100);
  EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.03f);
}

TEST(Rigidbody, FrozenHeightHoldsWhileSliding) {
  World::ResetForTests();
  PhysicsScene::WalledBox(6, 6);
  // The board top sits at 0.7, so a ball of radius 0.5 at 1.2 rests on it; it also runs into a wall.
  PhysicsScene::StaticBox("board", {0, 0.35f, 0}, {6, 0.7f, 6});
  GameObject* ball = PhysicsScene::Sphere("ball", {0, 1.2f, 0});
  Rigidbody& rb = PhysicsScene::Body(ball);
  rb.constraints = Rigidbody::FreezePositionY;
  rb.SetVelocity({4, 3, 1});
  PhysicsScene::Step(5);
  EXPECT_GT(ball->transform().position().x, 0.2f);
  EXPECT_EQ(rb.velocity().y, 0.0f);
  PhysicsScene::Step(100);  // reaches the right wall and bounces about
  EXPECT_EQ(ball->transform().position().y, 1.2f);
  EXPECT_GT(ball->transform().position().z, 0.5f);
}

struct WakeCase {
  const char* name;
  void (*act)(Rigidbody&);
};

class SleepingBodyTest : public testing::TestWithParam<WakeCase> {};

TEST_P(SleepingBodyTest, WritesReachASleepingBody) {
  World::ResetForTests();
  PhysicsScene::WalledBox(6, 6);
  GameObject* ball = PhysicsScene::Box("piece", {0, 0.5f, 0});
  Rigidbody& rb = PhysicsScene::Body(ball);
  for (int i = 0; i < 400 && !rb.IsSleeping(); ++i) PhysicsScene::Step();
  ASSERT_TRUE(rb.IsSleeping());
  GetParam().act(rb);
  PhysicsScene::Step(2);
  EXPECT_GT(rb.velocity().x, 0.5f);
  EXPECT_GT(ball->transform().position().x, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, SleepingBodyTest,
    testing::Values(WakeCase{"velocity", [](Rigidbody& rb) { rb.SetVelocity({3, 0, 0}); }},
                    WakeCase{"impulse", [](Rigidbody& rb) { rb.AddForce({3, 0, 0}, ForceMode::Impulse); }},
                    WakeCase{"force", [](Rigidbody& rb) { rb.AddForce({300, 0, 0}); }},
                    WakeCase{"explosion", [](Rigidbody& rb) { rb.AddExplosionForce(600, {-1, 0.5f, 0}, 3); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Rigidbody, ExplosionPushesOnlyInsideItsRadiusAndMoreWhenNearer) {
  World::ResetForTests();
  const float distances[] = {1, 2, 4};
  std::vector<Rigidbody*> bodies;
  for (float d : distances) {
    GameObject* go = PhysicsScene::Sphere(std::string("b").append(std::to_string(int(d))), {d, 0, 0}, 0.2f);
    go->GetComponent<Rigidbody>()->useGravity = false;
    bodies.push_back(go->GetComponent<Rigidbody>());
  }
  for (Rigidbody* rb : bodies) rb->AddExplosionForce(100, {0, 0, 0}, 3);
  PhysicsScene::Step();
  // Force mode: Δv = F·(1 − d/r)·dt / m, pointing away from the centre.
  EXPECT_NEAR(bodies[0]->velocity().x, 100 * (1 - 1 / 3.0f) * 0.02f, 1e-3f);
  EXPECT_NEAR(bodies[1]->velocity().x, 100 * (1 - 2 / 3.0f) * 0.02f, 1e-3f);
  EXPECT_EQ(bodies[2]->velocity(), Vec3(0));
  EXPECT_NEAR(bodies[0]->velocity().y, 0, 1e-6f);
}

TEST(Rigidbody, KinematicFollowsItsTransformAndPushesDynamicBodies) {
  World::ResetForTests();
  PhysicsScene::WalledBox(8, 6);
  GameObject* ball = PhysicsScene::Sphere("ball", {1, 0.5f, 0});
  GameObject* pusher = PhysicsScene::Box("pusher", {-2, 0.5f, 0});
  PhysicsScene::Body(pusher).isKinematic = true;
  PhysicsScene::Step(30);
  for (int i = 0; i < 60; ++i) {
    pusher->transform().Translate({0.05f, 0, 0});
    PhysicsScene::Step();
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-4f);  // never moved by the simulation
  EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-4f);
  EXPECT_GT(ball->transform().position().x, 1.9f);
}

// A body resting on a kinematic platform that stands still falls asleep, as it would on the floor, and
// keeps hearing of the contact while it sleeps; setting the platform's pose again without moving it
// wakes nothing, and moving it wakes the body and carries it along.
TEST(Rigidbody, BodyOnAStillKinematicSleepsAndWakesWhenItMoves) {
  World::ResetForTests();
  ContactRecorder::step = 0;
  PhysicsScene::WalledBox(6, 6);
  GameObject* platform = PhysicsScene::Box("platform", {0, 0.5f, 0}, {3, 1, 3});
  Rigidbody& base = PhysicsScene::Body(platform);
  base.isKinematic = true;
  base.useGravity = false;
  GameObject* crate = PhysicsScene::Box("crate", {0, 1.5f, 0});
  Rigidbody& rb = PhysicsScene::Body(crate);
  auto* log = crate->AddComponent<ContactRecorder>();
  int steps = 0;
  for (; steps < 600 && !rb.IsSleeping(); ++steps) PhysicsScene::Step();
  ASSERT_TRUE(rb.IsSleeping()) << "after " << steps << " steps";

  const int before = log->Count("stay", "platform");
  for (int i = 0; i < 5; ++i) {
    platform->transform().SetPosition(platform->transform().position());
    PhysicsScene::Step();
  }
  EXPECT_TRUE(rb.IsSleeping());
  EXPECT_EQ(log->Count("stay", "platform") - before, 5);

  for (int i = 0; i < 30; ++i) {
    platform->transform().Translate({0, 0.01f, 0});
    PhysicsScene::Step();
  }
  EXPECT_FALSE(rb.IsSleeping());
  EXPECT_NEAR(crate->transform().position().y, 1.8f, 0.03f);
}

// Held at the top as a kinematic trigger, released as a dynamic solid, taken out again to slide: each switch
// must leave the body exactly where the game put it and moving only under the new rules.
TEST(Rigidbody, SwitchesBetweenHeldTriggerAndFallingSolid) {
  World::ResetForTests();
  PhysicsScene::WalledBox(6, 6);
  GameObject* piece = PhysicsScene::Box("piece", {0, 5, 0});
  Rigidbody& rb = PhysicsScene::Body(piece);
  auto* col = piece->GetComponent<BoxCollider>();
  for (int round = 0; round < 3; ++round) {
    rb.isKinematic = true;
    rb.useGravity = false;
    col->isTrigger = true;
    piece->transform().SetPosition({float(round) - 1, 5, 0});
    PhysicsScene::Step(20);
    EXPECT_EQ(piece->transform().position(), Vec3(float(round) - 1, 5, 0)) << round;
    EXPECT_EQ(rb.velocity(), Vec3(0));
    rb.isKinematic = false;
    rb.useGravity = true;
    col->isTrigger = false;
    PhysicsScene::Step(120);
    EXPECT_NEAR(piece->transform().position().y, 0.5f, 0.03f) << round;
    EXPECT_NEAR(piece->transform().position().x, float(round) - 1, 0.05f) << round;
  }
}

TEST(Rigidbody, CopiesSimulateOnTheirOwn) {
  World::ResetForTests();
  PhysicsScene::WalledBox(6, 6);
  GameObject* original = PhysicsScene::Sphere("ball", {-1, 2, 0});
  const int before = PhysicsWorld::Get().objectCount();
  GameObject* copy = GameObject::Instantiate(*original);
  copy->transform().SetPosition({1, 4, 0});
  PhysicsScene::Step();
  EXPECT_EQ(PhysicsWorld::Get().objectCount(), before + 1);
  GameObject::Destroy(original);
  PhysicsScene::Step(150);
  EXPECT_EQ(PhysicsWorld::Get().objectCount(), before);
  EXPECT_NEAR(copy->transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(copy->transform().position().x, 1, 0.05f);
}

TEST(Rigidbody, SameSceneGivesTheSameSimulation) {
  auto run = [] {
    World::ResetForTests();
    PhysicsScene::WalledBox(4, 4);
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 24; ++i) {
      const Vec3 at(float(i % 4) - 1.5f + 0.1f * float(i % 3), 1 + float(i / 4), 0.13f * float(i % 5) - 0.3f);
      pieces.push_back(i % 2 ? PhysicsScene::Sphere("s", at, 0.4f) : PhysicsScene::Box("b", at, Vec3(0.7f)));
    }
    PhysicsScene::Step(120);
    std::vector<float> out;
    for (GameObject* g : pieces) {
      const Vec3 p = g->transform().position();
      out.insert(out.end(), {p.x, p.y, p.z});
    }
    return out;
  };
  const auto first = run();
  EXPECT_EQ(first, run());
}

}  // namespace

namespace {

// Pieces as the play field makes them: locked to the z = 0 plane, rolling only about z.
GameObject* FieldPiece(const std::string& name, Vec3 at, float size) {
  GameObject* go = PhysicsScene::Box(name, at, Vec3(size));
  Rigidbody& rb = PhysicsScene::Body(go);
  rb.angularDrag = 0.3f;
  rb.constraints = Rigidbody::FreezePositionZ | Rigidbody::FreezeRotationX | Rigidbody::FreezeRotationY;
  auto* c = go->GetComponent<BoxCollider>();
  c->friction = 0.4f;
  c->bounciness = 0.2f;
  return go;
}

int Sleeping(const std::vector<GameObject*>& pieces) {
  int n = 0;
  for (GameObject* p : pieces) n += PhysicsScene::Body(p).IsSleeping();
  return n;
}

}  // namespace

// A pile that has come to rest goes to sleep as a whole, though its pieces keep trembling faster than
// the low threshold; a piece dropped on it wakes it, and the pile settles and sleeps again.
TEST(Rigidbody, SettledPileSleepsAndWakesOnContact) {
  World::ResetForTests();
  PhysicsScene::WalledBox(6.2f, 1.2f, 8);
  std::vector<GameObject*> pieces;
  constexpr int kPieces = 50;
  for (int i = 0; i < kPieces; ++i) {
    const int row = i / 11, col = i % 11;
    const float size = (i + row) % 2 ? 0.567f : 0.42f;
    pieces.push_back(FieldPiece("p" + std::to_string(i), {-2.5f + 0.5f * float(col) + 0.05f * float(row % 2), 0.4f + 0.62f * float(row), 0}, size));
  }
  int steps = 0;
  for (; steps < 1500 && Sleeping(pieces) < kPieces; ++steps) PhysicsScene::Step();
  ASSERT_EQ(Sleeping(pieces), kPieces) << "after " << steps << " steps";
  for (GameObject* p : pieces) EXPECT_EQ(PhysicsScene::Body(p).velocity(), Vec3(0));

  GameObject* dropped = FieldPiece("dropped", {0, 5.5f, 0}, 0.42f);
  pieces.push_back(dropped);
  bool woke = false;
  for (int i = 0; i < 120 && !woke; ++i) {
    PhysicsScene::Step();
    woke = Sleeping(pieces) < kPieces;
  }
  EXPECT_TRUE(woke);
  for (steps = 0; steps < 1500 && Sleeping(pieces) < kPieces + 1; ++steps) PhysicsScene::Step();
  EXPECT_EQ(Sleeping(pieces), kPieces + 1) << "after " << steps << " steps";
  EXPECT_GT(dropped->transform().position().y, 0.5f);  // on the pile, not through it
}

// A piece that slides slowly to a stop reads a velocity on every step it moves: settling never freezes a
// piece that is still on its way.
TEST(Rigidbody, SlidingPieceNeverReadsZeroVelocityWhileItMoves) {
  World::ResetForTests();
  PhysicsScene::WalledBox(20, 1.2f);
  GameObject* piece = FieldPiece("slider", {-9, 0.21f, 0}, 0.42f);
  for (BoxCollider* c : World::Get().FindObjectsOfType<BoxCollider>()) c->friction = 0.01f;
  PhysicsScene::Step(20);
  PhysicsScene::Body(piece).SetVelocity({0.6f, 0, 0});
  float last = piece->transform().position().x;
  int moving = 0;
  for (int i = 0; i < 1500; ++i) {
    PhysicsScene::Step();
    const float x = piece->transform().position().x;
    if (x - last > 1e-4f) {
      ++moving;
      ASSERT_GT(PhysicsScene::Body(piece).velocity().x, 0.0f) << "step " << i;
    }
    last = x;
  }
  EXPECT_GT(moving, 100);
  EXPECT_GT(piece->transform().position().x, -8.0f);
}

// The world averages materials through Bullet's process-wide callbacks while it lives, and puts them
// back when it goes, so whatever runs Bullet after it meets Bullet's own rule.
TEST(PhysicsWorld, PutsBulletsMaterialCallbacksBackWhenItGoes) {
  World::ResetForTests();
  const CalculateCombinedCallback friction = gCalculateCombinedFrictionCallback;
  const CalculateCombinedCallback restitution = gCalculateCombinedRestitutionCallback;
  PhysicsScene::WalledBox(2, 2);
  PhysicsScene::Box("piece", {0, 1, 0});
  PhysicsScene::Step(2);
  EXPECT_NE(gCalculateCombinedFrictionCallback, friction);
  World::ResetForTests();
  EXPECT_EQ(gCalculateCombinedFrictionCallback, friction);
  EXPECT_EQ(gCalculateCombinedRestitutionCallback, restitution);
}
