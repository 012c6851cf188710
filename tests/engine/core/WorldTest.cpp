#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Shared by all recorders, so it shows the order across components as well; SetUp empties it for
// each test.
std::vector<std::string> gTrace;

// Adds its tag and the callback's name to the trace. The tag is read when the callback runs, so a
// change made before Awake shows in the Awake entry.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  void Awake() override { gTrace.push_back(tag_ + ".Awake"); }
  void OnEnable() override { gTrace.push_back(tag_ + ".OnEnable"); }
  void Start() override { gTrace.push_back(tag_ + ".Start"); }
  void FixedUpdate() override { gTrace.push_back(tag_ + ".FixedUpdate"); }
  void Update() override { gTrace.push_back(tag_ + ".Update"); }
  void LateUpdate() override { gTrace.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { gTrace.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { gTrace.push_back(tag_ + ".OnDestroy"); }
  std::string tag_;
};

class WorldTest : public ::testing::Test {
 protected:
  // The reset comes first: if tearing down old objects adds callbacks to the trace, the clear
  // removes them.
  void SetUp() override {
    World::ResetForTests();
    gTrace.clear();
  }
  void TearDown() override { World::ResetForTests(); }
  static void Frame() { World::Get().Frame(1.0f / 60.0f); }
};

TEST_F(WorldTest, LifecycleRunsInFrameOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gTrace.clear();
  // Two frames of 1/60 s hold one fixed step of 0.02 s.
  Frame();
  Frame();
  // One frame is 0.0167 s, short of a step; two are 0.033 s, enough for one. The step runs ahead
  // of Update in the second frame, and Start is not repeated.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update",
                                              "r.LateUpdate"}));
}

TEST_F(WorldTest, BatchDefersAwakeUntilFieldsAreSet) {
  // Outside a batch, AddComponent on an active object runs Awake before it returns, too early for
  // fields set afterwards.
  World::Get().BeginBatch();
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  EXPECT_TRUE(gTrace.empty());
  r->tag_ = "set";
  World::Get().EndBatch();
  EXPECT_EQ(gTrace, (std::vector<std::string>{"set.Awake", "set.OnEnable"}));
}

TEST_F(WorldTest, InactiveObjectsWaitForAwakeAndDeactivationDisables) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  auto* child = GameObject::Create("c", &parent->transform());
  child->AddComponent<Recorder>();
  Frame();
  // The child is active itself, but its parent is not, and that alone holds back Awake and every
  // later callback.
  EXPECT_TRUE(gTrace.empty());
  parent->SetActive(true);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  gTrace.clear();
  parent->SetActive(false);
  // No frame ran while the object was active, so Start never came; OnDisable still pairs with
  // OnEnable.
  EXPECT_EQ(gTrace, (std::vector<std::string>{"r.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The parent's state changes only what the hierarchy reports; the child's own flag stays as it
  // was.
  EXPECT_TRUE(child->activeSelf());
}

TEST_F(WorldTest, DestroyIsDeferredAndRefsReadNullAfterwards) {
  auto* go = GameObject::Create("a");
  auto* child = GameObject::Create("b", &go->transform());
  auto* r = child->AddComponent<Recorder>();
  // Refs are needed for the checks after the frame: by then the raw pointers point at destroyed
  // objects and must not be used.
  Ref<GameObject> ref(go);
  Ref<Recorder> cref(r);
  GameObject::Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  // Destroying a parent marks its children at once, although they go only with the frame.
  EXPECT_TRUE(child->IsDestroying());
  gTrace.clear();
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(cref);
  EXPECT_EQ(gTrace, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));  // no Update once destroying
  EXPECT_EQ(World::Get().objectCount(), 0u);
}

TEST_F(WorldTest, DelayedDestroyWaitsItsTime) {
  auto* go = GameObject::Create("a");
  Ref<GameObject> ref(go);
  GameObject::Destroy(go, 0.5f);
  // 29 frames are 0.483 s, just short of the delay. The two after them reach 0.517 s, so rounding
  // at exactly 0.5 s does not decide the result.
  for (int i = 0; i < 29; ++i) Frame();
  EXPECT_TRUE(ref);
  Frame();
  Frame();
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, TransformsComposeAndFindPaths) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", &a->transform());
  auto* c = GameObject::Create("c", &b->transform());
  a->transform().SetLocalPosition({1, 2, 3});
  a->transform().SetLocalEulerAngles({0, 90, 0});
  b->transform().SetLocalPosition({0, 0, 1});
  // A turn of 90 degrees about y carries the local z axis onto x, so (0, 0, 1) becomes (1, 0, 0),
  // and added to (1, 2, 3) gives (2, 2, 3).
  const Vec3 p = b->transform().position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  EXPECT_EQ(GameObject::Find("a/b/c"), c);
  EXPECT_EQ(GameObject::Find("a/x"), nullptr);
  // true keeps the world position. c sits at b's origin, x = 2; with its local zero kept instead,
  // it would jump to a's origin, x = 1.
  c->transform().SetParent(&a->transform(), true);
  EXPECT_NEAR(c->transform().position().x, 2, 1e-5);
  // b was there first with index 0, so the newcomer goes to the end.
  EXPECT_EQ(c->transform().GetSiblingIndex(), 1);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(a->transform().GetChild(0), &c->transform());
  const Vec3 e = a->transform().eulerAngles();
  EXPECT_NEAR(e.y, 90, 1e-3);
}

TEST_F(WorldTest, PersistentObjectsSurviveTheSceneSwitch) {
  auto* keep = GameObject::Create("keep");
  World::Get().DontDestroyOnLoad(keep);
  auto* drop = GameObject::Create("drop");
  Ref<GameObject> k(keep), d(drop);
  bool built = false;
  // The callback builds the new scene within the call, and by its return the old scene's objects
  // are gone without another frame.
  World::Get().SwitchScene("Main", [&] {
    built = true;
    GameObject::Create("fresh");
  });
  EXPECT_TRUE(built);
  EXPECT_TRUE(k);
  EXPECT_FALSE(d);
  EXPECT_EQ(World::Get().activeScene()->name(), "Main");
  EXPECT_NE(GameObject::Find("fresh"), nullptr);
}

TEST_F(WorldTest, MessagesByNameReachEveryComponentWithoutReceiverRequired) {
  auto* go = GameObject::Create("a");
  int hits = 0;
  go->AddComponent<Component>()->BindMethod("OnSpawn", [&] { ++hits; });
  go->AddComponent<Component>()->BindMethod("OnSpawn", [&] { ++hits; });
  EXPECT_TRUE(go->SendMessage("OnSpawn"));
  // A message nobody handles is reported by the return value and is no error.
  EXPECT_FALSE(go->SendMessage("Nobody"));
  EXPECT_EQ(hits, 2);
}

class Copyable : public Component {
 public:
  NM_COMPONENT_CLONE(Copyable)
  int value = 0;
  Ref<GameObject> partner;
  // Runs on the copy, whose partner at first still names the template's object; the map turns it
  // into the matching object in the copied tree.
  void RemapReferences(const CloneMap& map) override { partner = map.Map(partner.Get()); }
};

TEST_F(WorldTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  auto* tmpl = GameObject::Create("t");
  auto* inner = GameObject::Create("inner", &tmpl->transform());
  auto* c = tmpl->AddComponent<Copyable>();
  c->value = 42;
  c->partner = inner;
  GameObject* copy = GameObject::Instantiate(*tmpl);
  auto* cc = copy->GetComponent<Copyable>();
  ASSERT_NE(cc, nullptr);
  EXPECT_EQ(cc->value, 42);
  // The copy's own inner object is expected here, not the one of the template.
  EXPECT_EQ(cc->partner.Get(), &copy->transform().Find("inner")->gameObject());
}

TEST_F(WorldTest, FindObjectOfTypeSkipsInactiveUnlessAsked) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  go->SetActive(false);
  EXPECT_EQ(World::Get().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(World::Get().FindObjectOfType<Recorder>(true), r);
}

TEST_F(WorldTest, FixedStepsAreCappedAtFivePerFrame) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  gTrace.clear();
  World::Get().Frame(1.0f);
  // One second holds 50 steps of 0.02 s. The cap keeps a long frame from causing ever more
  // catch-up work.
  EXPECT_EQ(std::count(gTrace.begin(), gTrace.end(), "r.FixedUpdate"), 5);
}

}  // namespace

namespace {
class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
}  // namespace

// The first component that is one of the asked type, in the object's order, however often the same
// classes are asked about (the answers for a class are remembered between lookups).
TEST_F(WorldTest, GetComponentFindsTheFirstOfATypeInOrderEveryTime) {
  GameObject* a = GameObject::Create("a");
  Other* otherA = a->AddComponent<Other>();
  Derived* derived = a->AddComponent<Derived>();
  Base* base = a->AddComponent<Base>();
  GameObject* b = GameObject::Create("b");
  Base* baseB = b->AddComponent<Base>();
  b->AddComponent<Other>();
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(a->GetComponent<Base>(), derived) << round;
    EXPECT_EQ(a->GetComponent<Derived>(), derived) << round;
    EXPECT_EQ(a->GetComponent<Other>(), otherA) << round;
    EXPECT_EQ(b->GetComponent<Base>(), baseB) << round;
    EXPECT_EQ(b->GetComponent<Derived>(), nullptr) << round;
    EXPECT_EQ(a->GetComponents<Base>(), (std::vector<Base*>{derived, base})) << round;
  }
  GameObject::Destroy(derived);
  Frame();
  EXPECT_EQ(a->GetComponent<Base>(), base);
  EXPECT_EQ(a->GetComponent<Derived>(), nullptr);
}
