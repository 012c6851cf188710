#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/input/Input.h"
#include "game/play/PlayModes.h"
#include "game/data/CubeInfo.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/classic/ClassicCubeManager.h"
#include "game/panels/task/TaskInGame.h"
#include "game/panels/task/TaskFixture.h"

namespace {

// Cells (x, y, level) as a restored classic save holds them; y = 3 is the top row.
std::vector<game::CubeInfo> Cells(std::vector<std::array<int, 3>> cells) {
  std::vector<game::CubeInfo> out;
  for (const auto& [x, y, level] : cells) {
    game::CubeInfo info;
    info.level = level;
    info.x = static_cast<float>(x);
    info.y = static_cast<float>(y);
    out.push_back(info);
  }
  return out;
}

TEST_F(TaskTest, ClassicMergesCountOneEachAndALostBoardEndsTheTask) {
  game::BattleManager* field = game::BattleManager::Instance();
  field->gameType = game::GameType::Classic;
  game::GameData::Instance().runningGameType = [] { return game::GameType::Classic; };
  Mode().Grade = 2;
  Mode().TaskID = 1;  // any five merges
  game::PlayModes::Start();
  game::ClassicBattleManager* classic = game::ClassicBattleManager::Instance();
  if (!classic->enabled()) {
    classic->SetEnabled(true);
    classic->StartGame();
  }
  game::UIManager::Get<game::GamePanel>()->Show();
  game().Frames(1);
  game::TaskInGame& task = *game::UIManager::Get<game::TaskInGame>();
  ASSERT_FALSE(task.isLeave);

  // Two pairs in the bottom row, one move left: two merges, each counted once whatever the level.
  game::ClassicCubeManager::Instance().RecycleAll();
  game::GameData::Instance().SaveCubeInfo(Cells({{0, 0, 3}, {1, 0, 3}, {2, 0, 1}, {3, 0, 1}}));
  classic->StartGame();
  game().Seconds(0.6f);
  engine::Input::KeyDown(engine::Key::Left);
  game().Frames(1);
  engine::Input::KeyUp(engine::Key::Left);
  game().Seconds(1);
  EXPECT_EQ(task.nowNum, 2);
  EXPECT_EQ(Mode().isFinshNum, 2);

  // A full board without a move left ends the game and the task with it.
  std::vector<std::array<int, 3>> full;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) full.push_back({x, y, 1 + (x + y) % 2});
  }
  game::ClassicCubeManager::Instance().RecycleAll();
  game::GameData::Instance().SaveCubeInfo(Cells(full));
  classic->StartGame();
  game().Seconds(0.6f);
  classic->JudgeFailure();
  EXPECT_TRUE(task.isLeave);
  EXPECT_FALSE(task.IsOpen());
}

}  // namespace
