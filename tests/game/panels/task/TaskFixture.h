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
#include "support/GameHarness.h"
#include "support/RecordEdit.h"

// The main scene as a player meets it in the ball mode, with the task, gift box and dividend screens built.
class TaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    game_ = std::make_unique<testing_support::GameHarness>();
    game_->LoadMain();
    for (int i = 0; i < 300 && !game_->Find("UIRoot"); ++i) game_->Frames(1);
    ui = game::UIManager::Instance();
    game::BattleManager::Instance()->gameType = game::GameType::Ball;
    game::GameData::Instance().runningGameType = [] { return game::GameType::Ball; };
    game_->Frames(1);
  }
  void TearDown() override { game_.reset(); }

  game::PlayerInfo& Player() { return testing_support::EditRecord(); }
  game::ModelInfo& Mode() { return testing_support::EditMode(); }
  testing_support::GameHarness& game() { return *game_; }
  bool Shown(const std::string& path) { return game_->Shown(path); }
  void Click(const std::string& path) {
    std::string error;
    ASSERT_TRUE(game_->Click(path, &error)) << path << ": " << error;
  }

  game::UIManager* ui = nullptr;

 private:
  std::unique_ptr<testing_support::GameHarness> game_;
};
