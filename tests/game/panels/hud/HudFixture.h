#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/panels/hud/HudPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/data/GameData.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"
#include "game/modes/field/BattleManager.h"
#include "support/GameHarness.h"
#include "support/RecordEdit.h"

// The main scene with the HUD and its reward screens built in, as a player meets them in game.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::ResetForTests();
    game::SingletonRegistry::ResetAll();
    game_ = std::make_unique<testing_support::GameHarness>();
    game_->LoadMain();
    for (int i = 0; i < 300 && !game_->Find("UIRoot"); ++i) game_->Frames(1);
    ui = game::UIManager::Instance();
    SetMode(1);
    game_->Frames(1);
  }
  void TearDown() override { game_.reset(); }

  // The running mode, as the field controller reports it.
  void SetMode(int gameType) {
    game::BattleManager::Instance()->gameType = game::ToGameType(gameType);
    game::GameData::Instance().runningGameType = [gameType] { return game::ToGameType(gameType); };
  }
  game::PlayerInfo& Player() { return testing_support::EditRecord(); }
  game::ModelInfo& Mode() { return testing_support::EditMode(); }
  testing_support::GameHarness& game() { return *game_; }
  std::string TextAt(const std::string& path) { return game_->TextAt(path); }
  bool Shown(const std::string& path) { return game_->Shown(path); }
  void Click(const std::string& path) {
    std::string error;
    ASSERT_TRUE(game_->Click(path, &error)) << path << ": " << error;
  }

  game::UIManager* ui = nullptr;

 private:
  std::unique_ptr<testing_support::GameHarness> game_;
};
