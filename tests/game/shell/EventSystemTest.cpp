#include <gtest/gtest.h>

#include <any>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shell/EventDefine.h"
#include "game/shell/EventSystem.h"
#include "support/GameTest.h"

using namespace game;

namespace {

class EventSystemTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Log::ClearHistory();
    EventSystem::onBroadcastEvent = nullptr;
  }
  void TearDown() override { engine::World::ResetForTests(); }
};

// Registering the same EventHandler object twice still gives one call per broadcast. Cancelling
// the last handler stops the calls, yet the id stays known to HasEvent.
TEST_F(EventSystemTest, SameHandlerRegistersOnceAndCancels) {
  int n = 0;
  EventHandler h([&](const std::any&) { ++n; });
  EventSystem::Register(EventDefine::UpdateUI, h);
  EventSystem::Register(EventDefine::UpdateUI, h);
  EventSystem::Broadcast(EventDefine::UpdateUI);
  EXPECT_EQ(n, 1);
  EventSystem::Cancel(EventDefine::UpdateUI, h);
  EventSystem::Broadcast(EventDefine::UpdateUI);
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(EventSystem::HasEvent(EventDefine::UpdateUI));
}

// An empty handler or an id without handlers is logged rather than thrown.
TEST_F(EventSystemTest, BadCallsAreLogged) {
  EventSystem::Register(5, EventHandler());
  EXPECT_TRUE(engine::Log::Contains("Event callback 5 is null."));
  EventSystem::Broadcast(1002);
  EXPECT_TRUE(engine::Log::Contains("Can't find out event callback:1002."));
}

TEST_F(EventSystemTest, CachedMessagesAreHandedOverOldestFirst) {
  std::vector<int> got;
  int seen = 0;
  // This observer refers to a local variable, so it must not outlive the test; the next SetUp
  // clears it.
  EventSystem::onBroadcastEvent = [&](int, const std::any&) { ++seen; };
  EventHandler h([&](const std::any& m) { got.push_back(std::any_cast<int>(m)); });
  EventSystem::Register(7, h);
  EventSystem::SetCache(7, true);
  EventSystem::Broadcast(7, 1);
  EventSystem::Broadcast(7, 2);
  EXPECT_TRUE(got.empty());
  // Switching the cache off is what delivers the held messages, within this call.
  EventSystem::SetCache(7, false);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  // Two broadcasts are seen twice in all, so holding a message and releasing it does not count it
  // double.
  EXPECT_EQ(seen, 2);
}

}  // namespace
