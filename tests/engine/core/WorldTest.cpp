#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(World, Smoke) {
  engine::World::ResetForTests();
  auto* go = engine::GameObject::Create("a");
  EXPECT_EQ(go->name, "a");
}
