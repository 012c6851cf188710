#include "support/GameTest.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/shell/SingletonRegistry.h"

namespace testing_support {

void GameTest::ResetGlobals() {
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  engine::Input::Reset();
}

void GameTest::ResetSingletons() { game::SingletonRegistry::ResetAll(); }

}  // namespace testing_support
