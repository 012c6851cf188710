#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/field/FieldContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayModes.h"
#include "game/data/GameData.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/CubeManager.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/SingletonRegistry.h"
#include "game/panels/HomePanel.h"
#include "game/shell/UIManager.h"
#include "support/GameHarness.h"
#include "support/RecordEdit.h"

// The main scene with the field built into it, on a fresh save.
class FieldFixture : public ::testing::Test {
 protected:
  void SetUp() override { FreshGame(); }
  virtual unsigned Seed() const { return 7; }

  // A new game on a new save. The old harness goes first, so its teardown cannot undo the new one.
  void FreshGame() {
    game.reset();
    game = std::make_unique<testing_support::GameHarness>(Seed());
    Boot();
  }

  void Boot() {
    game->LoadMain();
    game->Frames(3);
  }

  static game::BattleManager* Bm() { return game::BattleManager::Instance(); }
  static game::Cube* Held() { return Bm()->cube.Get(); }
  static std::vector<game::Cube*>& Pieces() { return game::CubeManager::Instance().cubeList; }
  static game::ModelInfo& Mode() { return testing_support::EditMode(); }

  // Starts a mode from the home screen and lets the first piece finish popping in.
  void Start(int mode) {
    // The home screen's first frame has started the ball mode: leave it as a player would, then start the
    // mode the way the home screen does (any mode, locked or not).
    Bm()->BaceHome();
    if (game::HomePanel* home = game::UIManager::Get<game::HomePanel>()) home->Close();
    Bm()->gameType = game::ToGameType(mode);
    game::PlayModes::Start();
    game->Frames(40);
  }

  // A piece released into the field at pos, as a drop would leave it.
  static game::Cube* Place(int level, engine::Vec3 pos) {
    game::Cube* c = game::CubeManager::Instance().Create();
    c->Init(level, "", false);
    c->transform().SetPosition(pos);
    c->OpenRigidbody();
    return c;
  }

  // Moves the held piece to x and drops it with the Space key.
  void DropAt(float x) {
    game::Cube* held = Held();
    ASSERT_NE(held, nullptr);
    engine::Vec3 p = held->transform().position();
    held->transform().SetPosition({x, p.y, p.z});
    PressKey(engine::Key::Space);
  }

  void PressKey(engine::Key k) {
    engine::Input::KeyDown(k);
    game->Frames(1);
    engine::Input::KeyUp(k);
    game->Frames(1);
  }

  static int ActiveInPool(const std::string& name) {
    auto active = game::ObjectPool::Instance()->GetSubPoolActive(name);
    return active ? static_cast<int>(active->size()) : 0;
  }

  std::unique_ptr<testing_support::GameHarness> game;
};
