#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "game/panels/HBPanel.h"
#include "game/panels/RainHB.h"
#include "game/panels/rewards/DialPanel.h"
#include "game/panels/rewards/RewardsFixture.h"
#include "game/panels/rewards/TurntablePanel.h"
#include "game/panels/treasure/TreasurePage.h"

namespace {

int Plays(const char* clip) { return engine::AudioSystem::Get().PlayCount(clip); }

class RewardSoundsTest : public RewardsTest {};

// Each reward screen is heard: a tap clicks, the wheel and the dial tick as they turn and ring out their
// prize, a packet tears open with a chime, a chest opens, gold jingles, a caught rain packet plucks.
TEST_F(RewardSoundsTest, EveryRewardScreenPlaysItsOwnEffects) {
  Boot({{"IsMucis", true}, {"todayFristTurn", true}, {"TurntableNum", 10}, {"hbTimes", 10}, {"Gold", 100}});
  engine::AudioSystem::Get().ClearPlayLog();

  game::UIManager::Get<game::TurntablePanel>()->Show();
  game().Frames(2);
  Click("TurntablePanel/begainBtn");
  EXPECT_EQ(Plays("ui_click"), 1);
  game().Seconds(2.2f);
  EXPECT_GE(Plays("wheel_tick"), 30) << "a tick for each peg the pointer passes";
  EXPECT_EQ(Plays("win_jingle"), 1);
  EXPECT_EQ(Plays("packet_open"), 1) << "the free turn's red packet";
  Click("HBPanel/Open/Box/exitBtn");
  game::UIManager::Get<game::TurntablePanel>()->Close();

  const int ticks = Plays("wheel_tick");
  game::UIManager::Get<game::DialPanel>()->Show();
  game().Frames(2);
  Click("DialPanel/turn");
  host->CompleteVideo();
  game().Seconds(2);
  EXPECT_GE(Plays("wheel_tick"), ticks + 20);
  EXPECT_EQ(Plays("win_jingle"), 2);
  game::UIManager::Get<game::DialPanel>()->Close();

  game::UIManager::Get<game::TreasurePage>()->Show();
  game().Seconds(2.5f);
  Click("TreasurePage/Box/chests/chest0");
  EXPECT_EQ(Plays("chest_open"), 1);

  engine::GameObject* host = engine::GameObject::Create("rainPacket");
  host->AddComponent<game::RainHB>()->Stop();
  EXPECT_EQ(Plays("rain_catch"), 1);

  // With the sound setting off, none of them is heard.
  Player().IsMucis = false;
  const int before = engine::AudioSystem::Get().playCount();
  Click("TreasurePage/Box/exitBtn");
  EXPECT_EQ(engine::AudioSystem::Get().playCount(), before);
}

}  // namespace
