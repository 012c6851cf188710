#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/ReusbleObject.h"
#include "game/shell/SingletonRegistry.h"

using namespace game;
using engine::GameObject;

namespace {

int gSpawns = 0, gUnspawns = 0;

class Counter : public ReusbleObject {
 public:
  void OnSpawn() override { ++gSpawns; }
  void OnUnspawn() override { ++gUnspawns; }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::ResetForTests();
    SingletonRegistry::ResetAll();
    engine::Resources::Clear();
    gSpawns = gUnspawns = 0;
    engine::Prefab::Register("Prefabs/Effect/effect_baoyan", "effect_baoyan", [](engine::Transform* parent) {
      GameObject* go = GameObject::Create("effect_baoyan", parent);
      go->AddComponent<Counter>();
      return go;
    });
    pool = ObjectPool::Instance();
  }
  void TearDown() override { engine::World::ResetForTests(); }
  ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ReusesGivenBackObjects) {
  GameObject* a = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  GameObject* b = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name, "effect_baoyan");
  pool->Unspawn(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool->Spawn("effect_baoyan", "Effect/", nullptr), a);
  EXPECT_EQ(gSpawns, 3);
  EXPECT_EQ(gUnspawns, 1);
}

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
  ASSERT_EQ(pool->GetSubPoolActive("effect_baoyan")->size(), 3u);
  pool->UnspawnAll();
  EXPECT_TRUE(pool->GetSubPoolActive("effect_baoyan")->empty());
  EXPECT_EQ(gUnspawns, 3);
}

TEST_F(ObjectPoolTest, DestroyedEntriesAreLoggedAndDropped) {
  GameObject* a = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  pool->Unspawn(a);
  GameObject::Destroy(a);
  engine::World::Get().Frame(1.0f / 60.0f);
  engine::Log::ClearHistory();
  GameObject* b = pool->Spawn("effect_baoyan", "Effect/", nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(engine::Log::Contains("被意外删除effect_baoyan"));
  engine::Log::ClearHistory();
  pool->Unspawn(b);
  pool->Spawn("effect_baoyan", "Effect/", nullptr);
  EXPECT_FALSE(engine::Log::Contains("被意外删除"));  // the dead entry is gone
}

TEST_F(ObjectPoolTest, NewObjectsTakeTheParentReusedOnesKeepTheirs) {
  GameObject* p1 = GameObject::Create("p1");
  GameObject* p2 = GameObject::Create("p2");
  GameObject* a = pool->Spawn("effect_baoyan", "Effect/", &p1->transform());
  EXPECT_EQ(a->transform().parent(), &p1->transform());
  pool->Unspawn(a);
  pool->Spawn("effect_baoyan", "Effect/", &p2->transform());
  EXPECT_EQ(a->transform().parent(), &p1->transform());
}

}  // namespace
