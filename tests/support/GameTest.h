#pragma once

#include <gtest/gtest.h>

namespace testing_support {

// Base of every test that touches the game's globals: the world, the registered singletons and the input
// are fresh before each test and forgotten after it, so no test resets them by hand.
class GameTest : public ::testing::Test {
 public:
  // The world, every registered singleton and the input, as a new process would have them.
  static void ResetGlobals();
  // Only the registered singletons (a relaunch of the game's state with the scene kept).
  static void ResetSingletons();

 protected:
  void SetUp() override { ResetGlobals(); }
  void TearDown() override { ResetGlobals(); }
};

}  // namespace testing_support
