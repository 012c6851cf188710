#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/ReusbleObject.h"
#include "game/shell/TimerSystem.h"
#include "support/GameTest.h"

using namespace game;
using engine::GameObject;

namespace {

// The hooks count into globals because the tests do not keep the components the pool builds; SetUp
// zeroes both.
int gSpawns = 0, gUnspawns = 0;

// Counts how often the pool runs its hooks on a pooled object.
class Counter : public ReusbleObject {
 public:
  void OnSpawn() override { ++gSpawns; }
  void OnUnspawn() override { ++gUnspawns; }
};

// A pooled piece with a part of its own and no counter of any kind.
class Piece : public engine::Component {
 public:
  engine::PartRef<Counter> face;  // the child's component, set when built
};

class ObjectPoolTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Resources::Clear();
    gSpawns = gUnspawns = 0;
    engine::Prefab::Register("Prefabs/Effect/effect_baoyan", "effect_baoyan", [](engine::Transform* parent) {
      GameObject* go = GameObject::Create("effect_baoyan", parent);
      go->AddComponent<Counter>();
      return go;
    });
    engine::Prefab::Register("Prefabs/Piece", "Piece", [](engine::Transform* parent) {
      GameObject* go = GameObject::Create("Piece", parent);
      GameObject* face = GameObject::Create("face", &go->transform());
      go->AddComponent<Piece>()->face = face->AddComponent<Counter>();
      return go;
    });
    pool = ObjectPool::Create();
    TimerSystem::Create();
  }
  void TearDown() override { engine::World::ResetForTests(); }
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ReusesGivenBackObjects) {
  GameObject* a = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  // The first object is still in use, so this call has to build a second one.
  GameObject* b = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name, "effect_baoyan");
  pool->Unspawn(a);
  EXPECT_FALSE(a->activeSelf());
  // One object is free again, so the pool returns it instead of building a third.
  EXPECT_EQ(pool->Spawn("effect_baoyan", "Effect/", nullptr), a);
  // Two new objects and one reuse make three: OnSpawn runs on every hand-out, not only after
  // building.
  EXPECT_EQ(gSpawns, 3);
  EXPECT_EQ(gUnspawns, 1);
}

// An object the pool did not hand out is left active, even when it bears a prefab's name. A
// missing prefab gives null and a log line with the full path, and leaves no sub-pool behind.
TEST_F(ObjectPoolTest, ForeignObjectsAndMissingTemplates) {
  GameObject* stranger = GameObject::Create("effect_baoyan");
  pool->Unspawn(stranger);
  EXPECT_TRUE(stranger->activeSelf());
  engine::Log::ClearHistory();
  EXPECT_EQ(pool->Spawn("Nope", "", nullptr), nullptr);
  EXPECT_TRUE(engine::Log::Contains("找不到Nope的预制体,路径是：Prefabs/Nope"));
  EXPECT_FALSE(pool->GetSubPoolActive("Nope").has_value());
}

TEST_F(ObjectPoolTest, UnspawnAllGivesBackEveryActiveObject) {
  for (int i = 0; i < 3; ++i) pool->Spawn("effect_baoyan", "Effect/", nullptr);
  // An empty optional would mean the name has no sub-pool; an empty list, as expected after
  // UnspawnAll, means it has one with nothing in use.
  ASSERT_EQ(pool->GetSubPoolActive("effect_baoyan")->size(), 3u);
  pool->UnspawnAll();
  EXPECT_TRUE(pool->GetSubPoolActive("effect_baoyan")->empty());
  EXPECT_EQ(gUnspawns, 3);
}

TEST_F(ObjectPoolTest, DestroyedEntriesAreLoggedAndDropped) {
  GameObject* a = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  pool->Unspawn(a);
  GameObject::Destroy(a);
  // Destroy is completed by running a frame; the pool still lists the object, which is now dead.
  engine::World::Get().Frame(1.0f / 60.0f);
  engine::Log::ClearHistory();
  GameObject* b = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(engine::Log::Contains("被意外删除effect_baoyan"));
  engine::Log::ClearHistory();
  // With b given back, the next Spawn goes through the stored entries again, and a dead one left
  // among them would be logged a second time.
  pool->Unspawn(b);
  pool->Spawn("effect_baoyan", "Effect/", nullptr);
  EXPECT_FALSE(engine::Log::Contains("被意外删除"));  // the dead entry is gone
}

// The parent argument counts only when an object is built. The reused one stays under p1 although
// p2 is asked for, so callers that need another parent must set it themselves.
TEST_F(ObjectPoolTest, NewObjectsTakeTheParentReusedOnesKeepTheirs) {
  GameObject* p1 = GameObject::Create("p1");
  GameObject* p2 = GameObject::Create("p2");
  GameObject* a = pool->Spawn("effect_baoyan", "Effect/", &p1->transform());
  EXPECT_EQ(a->transform().parent(), &p1->transform());
  pool->Unspawn(a);
  pool->Spawn("effect_baoyan", "Effect/", &p2->transform());
  EXPECT_EQ(a->transform().parent(), &p1->transform());
}

// A delayed action that still holds a Ref to a piece's earlier life does nothing once the piece has
// been taken back and handed out again, whatever part of the piece the Ref names; the piece's own
// reference to its part lives on.
TEST_F(ObjectPoolTest, ARecycledPieceStartsANewLifeAndOldRefsReadNull) {
  enum class Held { Root, Component, ChildComponent };
  for (Held held : {Held::Root, Held::Component, Held::ChildComponent}) {
    SCOPED_TRACE(static_cast<int>(held));
    GameObject* go = pool->Spawn("Piece");
    ASSERT_NE(go, nullptr);
    Piece* piece = go->GetComponent<Piece>();
    Counter* face = piece->face.Get();
    ASSERT_NE(face, nullptr);
    int acted = 0;
    // The three cases hold different Ref types; wrapping each in a function gives one question to
    // ask, and the Ref is copied in during the first life.
    std::function<bool()> live;
    if (held == Held::Root) {
      live = [r = engine::Ref<GameObject>(go)] { return r.Get() != nullptr; };
    } else if (held == Held::Component) {
      live = [r = engine::Ref<Piece>(piece)] { return r.Get() != nullptr; };
    } else {
      live = [r = engine::Ref<Counter>(face)] { return r.Get() != nullptr; };
    }
    ASSERT_TRUE(live());
    // Due once after 0.5 s of game time. The task refers to acted, a local of this loop pass, so
    // it must have run before the pass ends.
    TimerSystem::Instance()->AddTimeTask([&acted, live] { if (live()) ++acted; }, 0.5f, 1, false, PETimeUnit::Second);

    pool->Unspawn(go);
    EXPECT_FALSE(live()) << "taken back: the old life is over";
    ASSERT_EQ(pool->Spawn("Piece"), go) << "the pool hands out the same object";
    EXPECT_FALSE(live()) << "handed out again: still a new life";
    // The piece holds its part through a PartRef, which still reads after the recycle where a Ref
    // taken earlier reads null.
    EXPECT_EQ(piece->face.Get(), face) << "the piece's own part follows it";
    EXPECT_TRUE(engine::Ref<Piece>(piece)) << "a Ref taken in the new life reads the piece";

    // Sixty frames of 1/60 s make one second, twice the delay, so the action has had its turn.
    for (int i = 0; i < 60; ++i) engine::World::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(acted, 0);
    EXPECT_TRUE(go->activeSelf());
    // Giving the piece back lets the next pass start with the same object.
    pool->Unspawn(go);
  }
}

// Without a recycle the same delayed action does run: the null above comes from the new life.
TEST_F(ObjectPoolTest, APieceLeftInPlayKeepsItsRefs) {
  GameObject* go = pool->Spawn("Piece");
  ASSERT_NE(go, nullptr);
  int acted = 0;
  engine::Ref<Piece> r(go->GetComponent<Piece>());
  TimerSystem::Instance()->AddTimeTask([&acted, r] { if (r) ++acted; }, 0.5f, 1, false, PETimeUnit::Second);
  for (int i = 0; i < 60; ++i) engine::World::Get().Frame(1.0f / 60.0f);
  // The set-up is the same except for the recycle, and the action runs exactly once.
  EXPECT_EQ(acted, 1);
}

}  // namespace
