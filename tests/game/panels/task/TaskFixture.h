#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "game/data/GameData.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/GamePanel.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"
#include "support/RecordEdit.h"
#include "support/MainSceneTest.h"

// The main scene as a player meets it in the ball mode, with the task, gift box and dividend screens built.
class TaskTest : public testing_support::MainSceneTest {
 protected:
  void SetUp() override {
    BootMain();
    game::BattleManager::Instance()->gameType = game::GameType::Ball;
    game::GameData::Instance().runningGameType = [] { return game::GameType::Ball; };
    game_->Frames(1);
  }
};
