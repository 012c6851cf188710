#include <gtest/gtest.h>

#include "ContactRecorder.h"
#include "PhysicsScene.h"

using namespace engine;

namespace {

// Steps one frame at a time, telling the recorders which step it is.
void RunSteps(int steps) {
  for (int i = 0; i < steps; ++i) {
    ++ContactRecorder::step;
    PhysicsScene::Step();
  }
}

// The steps on which `kind` from `other` arrived.
std::vector<int> Steps(const ContactRecorder& r, const std::string& kind, const std::string& other) {
  std::vector<int> out;
  for (const auto& e : r.log) {
    if (e.kind == kind && e.other == other) out.push_back(e.step);
  }
  return out;
}

TEST(Contacts, TouchingPairEntersOnceStaysEveryStepAndExitsOnce) {
  World::ResetForTests();
  ContactRecorder::step = 0;
  PhysicsScene::WalledBox(6, 6);
  GameObject* lower = PhysicsScene::Box("lower", {0, 0.5f, 0});
  // The upper piece keeps its collider on a child, as the piece templates do; its body's object hears too.
  GameObject* upper = GameObject::Create("upper");
  upper->transform().SetPosition({0.1f, 2, 0});
  upper->AddComponent<Rigidbody>();
  GameObject* shape = GameObject::Create("shape", &upper->transform());
  shape->AddComponent<BoxCollider>();
  auto* low = lower->AddComponent<ContactRecorder>();
  auto* up = upper->AddComponent<ContactRecorder>();
  RunSteps(100);
  ASSERT_EQ(low->Count("enter", "shape"), 1);
  ASSERT_EQ(up->Count("enter", "lower"), 1);
  const int entered = Steps(*low, "enter", "shape").front();
  EXPECT_EQ(Steps(*up, "enter", "lower").front(), entered);  // both sides in the same step
  // Lift the upper piece away by code: it leaves the contact and floats.
  Rigidbody& rb = PhysicsScene::Body(upper);
  rb.useGravity = false;
  upper->transform().SetPosition({0, 5, 0});
  rb.SetVelocity({0, 0, 0});
  const int lifted = ContactRecorder::step;
  RunSteps(20);
  for (ContactRecorder* r : {low, up}) {
    const std::string other = r == low ? "shape" : "lower";
    std::vector<int> stays = Steps(*r, "stay", other);
    ASSERT_FALSE(stays.empty());
    // A stay on every step from the one after the enter until the lift, and no gaps.
    EXPECT_EQ(stays.front(), entered + 1);
    EXPECT_EQ(stays.back(), lifted);
    EXPECT_EQ(int(stays.size()), lifted - entered);
    EXPECT_EQ(Steps(*r, "exit", other), std::vector<int>{lifted + 1});
    EXPECT_EQ(r->Count("tstay", other), 0);
  }
}

// A stack that has fallen asleep goes on hearing of its contacts every step, and a piece dropped on it
// enters once while the sleeping pairs carry on as they were, with no exit or second enter.
TEST(Contacts, SleepingStackKeepsItsContactsAndAWakeAddsOnlyTheNewPair) {
  World::ResetForTests();
  ContactRecorder::step = 0;
  PhysicsScene::WalledBox(6, 6);
  GameObject* lower = PhysicsScene::Box("lower", {0, 0.5f, 0});
  GameObject* upper = PhysicsScene::Box("upper", {0, 1.5f, 0});
  auto* lowerLog = lower->AddComponent<ContactRecorder>();
  auto* upperLog = upper->AddComponent<ContactRecorder>();
  Rigidbody& a = PhysicsScene::Body(lower);
  Rigidbody& b = PhysicsScene::Body(upper);
  int steps = 0;
  for (; steps < 600 && !(a.IsSleeping() && b.IsSleeping()); ++steps) RunSteps(1);
  ASSERT_TRUE(a.IsSleeping() && b.IsSleeping()) << "after " << steps << " steps";

  const int asleepFrom = ContactRecorder::step + 1;
  RunSteps(10);
  EXPECT_TRUE(a.IsSleeping() && b.IsSleeping());
  const auto staysFrom = [](const ContactRecorder& r, const std::string& other, int from) {
    int n = 0;
    for (int s : Steps(r, "stay", other)) n += s >= from;
    return n;
  };
  EXPECT_EQ(staysFrom(*upperLog, "lower", asleepFrom), 10);
  EXPECT_EQ(staysFrom(*lowerLog, "upper", asleepFrom), 10);

  const int droppedAt = ContactRecorder::step + 1;
  PhysicsScene::Sphere("ball", {0, 3, 0}, 0.3f);
  for (int i = 0; i < 120 && upperLog->Count("enter", "ball") == 0; ++i) RunSteps(1);
  ASSERT_EQ(upperLog->Count("enter", "ball"), 1);
  EXPECT_FALSE(b.IsSleeping());
  RunSteps(20);
  EXPECT_EQ(upperLog->Count("enter", "ball"), 1);
  EXPECT_EQ(upperLog->Count("enter", "lower"), 1);
  EXPECT_EQ(upperLog->Count("exit", "lower"), 0);
  EXPECT_EQ(lowerLog->Count("enter", "upper"), 1);
  EXPECT_EQ(lowerLog->Count("exit", "upper"), 0);
  EXPECT_EQ(staysFrom(*upperLog, "lower", droppedAt), ContactRecorder::step - droppedAt + 1);
}

TEST(Contacts, KinematicTriggerReportsEveryStepAndNeverPushes) {
  World::ResetForTests();
  ContactRecorder::step = 0;
  PhysicsScene::WalledBox(6, 6);
  GameObject* ball = PhysicsScene::Sphere("ball", {0, 0.5f, 0});
  RunSteps(60);
  const Vec3 rest = ball->transform().position();
  GameObject* held = PhysicsScene::Box("held", {-0.6f, 0.6f, 0});
  Rigidbody& rb = PhysicsScene::Body(held);
  rb.isKinematic = true;
  rb.useGravity = false;
  held->GetComponent<BoxCollider>()->isTrigger = true;
  auto* heldLog = held->AddComponent<ContactRecorder>();
  auto* ballLog = ball->AddComponent<ContactRecorder>();
  // Sweep the trigger right through the ball, as a finger drags a held piece.
  for (int i = 0; i < 30; ++i) {
    held->transform().Translate({0.04f, 0, 0});
    RunSteps(1);
  }
  EXPECT_EQ(heldLog->Count("tenter", "ball"), 1);
  EXPECT_EQ(ballLog->Count("tenter", "held"), 1);
  EXPECT_EQ(heldLog->Count("tstay", "ball"), 29);
  EXPECT_EQ(ballLog->Count("tstay", "held"), 29);
  EXPECT_EQ(heldLog->Count("enter", "ball") + heldLog->Count("stay", "ball"), 0);
  EXPECT_NEAR(glm::length(ball->transform().position() - rest), 0, 1e-3f);
}

TEST(Contacts, StaticTriggerZoneSeesABodyPassThrough) {
  World::ResetForTests();
  ContactRecorder::step = 0;
  GameObject* zone = PhysicsScene::StaticBox("zone", {0, 0, 0}, {1, 1, 1});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  auto* zoneLog = zone->AddComponent<ContactRecorder>();
  GameObject* ball = PhysicsScene::Sphere("ball", {-2, 0, 0}, 0.2f);
  PhysicsScene::Body(ball).useGravity = false;
  PhysicsScene::Body(ball).SetVelocity({2, 0, 0});
  RunSteps(120);
  EXPECT_EQ(zoneLog->Count("tenter", "ball"), 1);
  EXPECT_EQ(zoneLog->Count("texit", "ball"), 1);
  EXPECT_GT(zoneLog->Count("tstay", "ball"), 10);
  EXPECT_GT(ball->transform().position().x, 2.0f);  // not slowed by the zone
}

// A callback that takes the other piece out of play (a merge recycling its partner).
struct RemovalCase {
  const char* name;
  void (*remove)(GameObject* other);
};

class RemovedInCallbackTest : public testing::TestWithParam<RemovalCase> {};

TEST_P(RemovedInCallbackTest, IsNeverReportedAgain) {
  World::ResetForTests();
  ContactRecorder::step = 0;
  PhysicsScene::WalledBox(6, 6);
  GameObject* a = PhysicsScene::Sphere("a", {0, 0.5f, 0});
  GameObject* b = PhysicsScene::Sphere("b", {0.2f, 2, 0});
  auto* aLog = a->AddComponent<ContactRecorder>();
  auto* aSecond = a->AddComponent<ContactRecorder>();
  auto* bLog = b->AddComponent<ContactRecorder>();
  const auto removal = GetParam().remove;
  bool removed = false;
  int heardAfter = 0;
  aLog->onContact = [&](const std::string& kind, Collider& other) {
    if (removed && other.gameObject().name == "b") ++heardAfter;
    if (kind == "enter" && other.gameObject().name == "b") {
      removed = true;
      removal(&other.gameObject());
    }
  };
  // The next component on the same object runs after the removal in the same delivery: it must not hear.
  aSecond->onContact = [&](const std::string&, Collider& other) { heardAfter += removed && other.gameObject().name == "b"; };
  bLog->onContact = [&](const std::string&, Collider& other) { heardAfter += removed && other.gameObject().name == "a"; };
  RunSteps(80);
  EXPECT_TRUE(removed);
  EXPECT_EQ(heardAfter, 0);
  EXPECT_EQ(aLog->CountOther("b"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Removals, RemovedInCallbackTest,
    testing::Values(RemovalCase{"destroyed", [](GameObject* g) { GameObject::Destroy(g); }},
                    RemovalCase{"deactivated", [](GameObject* g) { g->SetActive(false); }},
                    RemovalCase{"collider_off", [](GameObject* g) { g->GetComponent<SphereCollider>()->SetEnabled(false); }}),
    [](const auto& p) { return std::string(p.param.name); });

struct FloorOffCase {
  const char* name;
  void (*off)(GameObject* floor);
};

class FloorOffTest : public testing::TestWithParam<FloorOffCase> {};

TEST_P(FloorOffTest, DropsWhatRestsOnIt) {
  World::ResetForTests();
  GameObject* floor = PhysicsScene::StaticBox("floor", {0, -0.25f, 0}, {4, 0.5f, 4});
  GameObject* piece = PhysicsScene::Box("piece", {0, 0.5f, 0});
  Rigidbody& rb = PhysicsScene::Body(piece);
  for (int i = 0; i < 400 && !rb.IsSleeping(); ++i) PhysicsScene::Step();
  ASSERT_TRUE(rb.IsSleeping());  // resting bodies sleep: the floor going must wake them
  GetParam().off(floor);
  PhysicsScene::Step(30);
  EXPECT_LT(piece->transform().position().y, -0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FloorOffTest,
    testing::Values(FloorOffCase{"collider_disabled", [](GameObject* f) { f->GetComponent<BoxCollider>()->SetEnabled(false); }},
                    FloorOffCase{"object_deactivated", [](GameObject* f) { f->SetActive(false); }},
                    FloorOffCase{"object_destroyed", [](GameObject* f) { GameObject::Destroy(f); }}),
    [](const auto& p) { return std::string(p.param.name); });

// Two equal pieces: each hears of the other, as the merge rule needs, whichever was made first.
class Piece : public Component {
 public:
  int level = 3;
  std::vector<std::string> touched;
  void OnCollisionEnter(Collider& o) override { Note(o); }
  void OnCollisionStay(Collider& o) override { Note(o); }

 private:
  void Note(Collider& o) {
    auto* p = o.gameObject().GetComponentInParent<Piece>();
    if (p && p->level == level && touched.empty()) touched.push_back(o.gameObject().name);
  }
};

class EqualPiecesTest : public testing::TestWithParam<bool> {};

TEST_P(EqualPiecesTest, TouchAndHearOfEachOtherWithinASecond) {
  World::ResetForTests();
  PhysicsScene::WalledBox(6, 13, 4);
  auto make = [](const char* name, Vec3 at) {
    GameObject* go = PhysicsScene::Box(name, at, Vec3(0.8f));
    go->AddComponent<Piece>();
    // Held first (kinematic trigger), then released into the field.
    Rigidbody& rb = PhysicsScene::Body(go);
    rb.isKinematic = true;
    rb.useGravity = false;
    go->GetComponent<BoxCollider>()->isTrigger = true;
    return go;
  };
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  if (GetParam()) {
    first = make("A", {0, 0.4f, 2});
    second = make("B", {0.3f, 3, 2});
  } else {
    second = make("B", {0.3f, 3, 2});
    first = make("A", {0, 0.4f, 2});
  }
  PhysicsScene::Step(3);
  for (GameObject* g : {first, second}) {
    PhysicsScene::Body(g).isKinematic = false;
    PhysicsScene::Body(g).useGravity = true;
    g->GetComponent<BoxCollider>()->isTrigger = false;
  }
  PhysicsScene::Step(50);
  EXPECT_EQ(first->GetComponent<Piece>()->touched, std::vector<std::string>{"B"});
  EXPECT_EQ(second->GetComponent<Piece>()->touched, std::vector<std::string>{"A"});
}

INSTANTIATE_TEST_SUITE_P(Orders, EqualPiecesTest, testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "lower_first" : "upper_first"); });

}  // namespace
