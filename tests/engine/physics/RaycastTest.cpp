#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "PhysicsScene.h"

using namespace engine;

namespace {

// The game's content names these two before anything runs; the engine itself knows neither.
const bool kGameLayers = Layers::Add("Ball") >= 0 && Layers::Add("Cube") >= 0;

// The distance runs from the ray's origin to the near face of the expected box, and it is not read
// when no hit is expected.
struct RayCase {
  const char* name;
  int mask;
  float maxDistance;
  const char* expected;  // nullptr: no hit
  float distance;
};

class RayTest : public testing::TestWithParam<RayCase> {};

// Along +x: a "Ball" at 2, a "Cube" at 4, a "Default" at 6, an "Ignore Raycast" at 1, a far box at 1000.
TEST_P(RayTest, HitsTheNearestColliderOnTheMask) {
  World::ResetForTests();
  auto place = [](const char* name, float x, const char* layer) {
    GameObject* go = PhysicsScene::StaticBox(name, {x, 0, 0}, {1, 1, 1});
    go->layer = LayerMask::NameToLayer(layer);
  };
  place("ignored", 1, "Ignore Raycast");
  place("ball", 2, "Ball");
  place("cube", 4, "Cube");
  place("wall", 6, "Default");
  place("far", 1000, "Water");
  const RayCase& c = GetParam();
  RaycastHit hit;
  // The direction has length 2 on purpose: distances must still come out in world units. The
  // ball's near face is at 1.5 and the origin at -1, so 2.5 is expected, not 1.25.
  const bool found = Physics::Raycast({-1, 0, 0}, {2, 0, 0}, hit, c.maxDistance, c.mask);
  if (!c.expected) {
    EXPECT_FALSE(found);
    // A miss has to leave the collider null as well as return false.
    EXPECT_EQ(hit.collider, nullptr);
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.collider->gameObject().name, c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(hit.point.x, -1 + c.distance, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1, 1e-3f);
}

// Googletest works out these masks before any test body runs, so the layer names must already
// exist by then. The cube's face is 4.5 away, which a limit of 4 cannot reach. A name that was
// never registered must not select any of the boxes.
INSTANTIATE_TEST_SUITE_P(
    Masks, RayTest,
    testing::Values(RayCase{"default_mask_skips_ignore_raycast", LayerMask::kDefaultRaycastLayers, Physics::kInfinity, "ball", 2.5f},
                    RayCase{"everything", LayerMask::kEverything, Physics::kInfinity, "ignored", 1.5f},
                    RayCase{"cube_only", LayerMask::GetMask("Cube"), Physics::kInfinity, "cube", 4.5f},
                    RayCase{"ball_or_cube", LayerMask::GetMask("Ball", "Cube"), 10, "ball", 2.5f},
                    RayCase{"too_short", LayerMask::GetMask("Cube"), 4, nullptr, 0},
                    RayCase{"no_limit_reaches_far", LayerMask::GetMask("Water"), Physics::kInfinity, "far", 1000.5f},
                    RayCase{"unnamed_layer", LayerMask::GetMask("NoSuchLayer"), Physics::kInfinity, nullptr, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Raycast, SeesBodiesWhereCodeJustPutThemAndReportsTheirBody) {
  World::ResetForTests();
  GameObject* piece = PhysicsScene::Box("piece", {0, 0, 0});
  PhysicsScene::Body(piece).isKinematic = true;
  // The query has to use the new position although no step has run: the near face is then at z =
  // 4.5.
  piece->transform().SetPosition({0, 0, 5});  // moved this frame, before any step
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.rigidbody(), &PhysicsScene::Body(piece));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

// The same ray asked frame after frame in a resting scene, then once after each kind of change: the
// answer always follows the scene as it is now.
struct RestingRayCase {
  const char* name;
  std::function<void(GameObject& piece, GameObject& floor)> change;
  const char* expected;  // what the ray from above meets after the change
};

class RestingRayTest : public testing::TestWithParam<RestingRayCase> {};

TEST_P(RestingRayTest, ARepeatedRayFollowsEveryChange) {
  World::ResetForTests();
  GameObject* floor = PhysicsScene::StaticBox("floor", {0, -0.25f, 0}, {6, 0.5f, 6});
  GameObject* piece = PhysicsScene::Box("piece", {0, 0.5f, 0});
  Rigidbody& rb = PhysicsScene::Body(piece);
  for (int i = 0; i < 400 && !rb.IsSleeping(); ++i) PhysicsScene::Step();
  ASSERT_TRUE(rb.IsSleeping());
  // What the ray meets, and where (in cm) unless only the name is asked.
  auto down = [](bool where = true) {
    RaycastHit hit;
    if (!Physics::Raycast({0, 3, 0}, {0, -1, 0}, hit, 30.0f, LayerMask::kDefaultRaycastLayers, false))
      return std::string("none");
    const std::string name = hit.collider->gameObject().name;
    return where ? name + "@" + std::to_string(int(std::lround(hit.point.y * 100))) : name;
  };
  for (int i = 0; i < 3; ++i) {
    PhysicsScene::Step();
    EXPECT_EQ(down(), "piece@100");
  }
  GetParam().change(*piece, *floor);
  EXPECT_EQ(down(), GetParam().expected) << "before a step";
  // A step may move what the change disturbed, but not make it something else.
  const std::string expected = GetParam().expected;
  PhysicsScene::Step();
  EXPECT_EQ(down(false), expected.substr(0, expected.find('@'))) << "after a step";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RestingRayTest,
    testing::Values(
        RestingRayCase{"nothing", [](GameObject&, GameObject&) {}, "piece@100"},
        RestingRayCase{"layer_to_ignore_raycast",
                       [](GameObject& p, GameObject&) { p.layer = LayerMask::NameToLayer("Ignore Raycast"); },
                       "floor@0"},
        RestingRayCase{"trigger", [](GameObject& p, GameObject&) { p.GetComponent<BoxCollider>()->isTrigger = true; },
                       "floor@0"},
        RestingRayCase{"collider_disabled",
                       [](GameObject& p, GameObject&) { p.GetComponent<BoxCollider>()->SetEnabled(false); }, "floor@0"},
        RestingRayCase{"object_inactive", [](GameObject& p, GameObject&) { p.SetActive(false); }, "floor@0"},
        RestingRayCase{"piece_moved_away",
                       [](GameObject& p, GameObject&) {
                         p.transform().SetPosition({2, 0.5f, 0});
                       },
                       "floor@0"},
        RestingRayCase{"piece_grown",
                       [](GameObject& p, GameObject&) {
                         p.GetComponent<BoxCollider>()->size = {1, 1.5f, 1};
                       },
                       "piece@125"},
        RestingRayCase{"piece_scaled",
                       [](GameObject& p, GameObject&) {
                         p.transform().SetLocalScale({1, 1.5f, 1});
                       },
                       "piece@125"},
        RestingRayCase{"floor_scaled_under_it",
                       [](GameObject&, GameObject& f) {
                         f.transform().SetLocalScale({1, 12, 1});
                       },
                       "floor@275"},
        RestingRayCase{"static_box_put_above",
                       [](GameObject&, GameObject&) {
                         PhysicsScene::StaticBox("lid", {0, 2, 0}, {1, 0.2f, 1});
                       },
                       "lid@210"},
        RestingRayCase{"floor_raised_under_it",
                       [](GameObject&, GameObject& f) {
                         f.transform().SetPosition({0, 2, 0});
                       },
                       "floor@225"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Layers, NamesMasksAndMatrix) {
  World::ResetForTests();
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("nope"), -1);
  const int ball = LayerMask::NameToLayer("Ball"), cube = LayerMask::NameToLayer("Cube");
  ASSERT_GE(ball, 0);
  ASSERT_GE(cube, 0);
  EXPECT_EQ(LayerMask::GetMask("Ball", "Cube"), (1 << ball) | (1 << cube));
  const int added = Layers::Add("Effects");
  // Added names get indexes from 8 up, and adding a name again returns its existing index instead
  // of using another.
  EXPECT_GE(added, 8);
  EXPECT_EQ(Layers::Add("Effects"), added);
  EXPECT_EQ(LayerMask::LayerToName(added), "Effects");

  // A ball falls through a floor on a layer it ignores, and lands on one it does not.
  Physics::IgnoreLayerCollision(ball, cube);
  // The top of this floor is at 2.1, so a ball stopped by it would rest at 2.6. Resting at 0.5
  // shows that it fell through and landed on the lower floor.
  GameObject* ignored = PhysicsScene::StaticBox("cubeFloor", {0, 2, 0}, {4, 0.2f, 4});
  ignored->layer = cube;
  PhysicsScene::StaticBox("floor", {0, -0.1f, 0}, {4, 0.2f, 4});
  GameObject* b = PhysicsScene::Sphere("ball", {0, 3, 0});
  b->layer = ball;
  PhysicsScene::Step(150);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.03f);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(ball, cube));
  // The reset must also clear ignored layer pairs, or they would carry over into later tests.
  World::ResetForTests();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(ball, cube));
}

}  // namespace
