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
#include "support/RecordEdit.h"
#include "support/MainSceneTest.h"

// The main scene with the HUD and its reward screens built in, as a player meets them in game.
class HudTest : public testing_support::MainSceneTest {
 protected:
  void SetUp() override {
    BootMain();
    SetMode(1);
    game_->Frames(1);
  }

  // The running mode, as the field controller reports it.
  void SetMode(int gameType) {
    game::BattleManager::Instance()->gameType = game::ToGameType(gameType);
    game::GameData::Instance().runningGameType = [gameType] { return game::ToGameType(gameType); };
  }
};
