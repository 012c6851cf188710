#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/input/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/modes/bounce/Ball.h"
#include "game/modes/bounce/BounceBallManager.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/modes/bounce/BounceBoard.h"
#include "game/modes/bounce/NumItem.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/HomePanel.h"
#include "game/panels/bounce/BounceFailurePanel.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/UIManager.h"
#include "support/GameHarness.h"
#include "support/RecordEdit.h"
#include "support/GameTest.h"

// The main scene on a save with the bounce mode unlocked; Enter() starts the mode from the home screen.
class BounceFixture : public testing_support::GameTest {
 protected:
  void SetUp() override { Boot(7, nullptr); }

  // edit: changes to the save (a JSON object) before the game reads it.
  void Boot(unsigned seed, void (*edit)(nlohmann::json&)) {
    testing_support::GameTest::ResetGlobals();
    game = std::make_unique<testing_support::GameHarness>(seed);
    std::ifstream in(std::filesystem::path(NM_SOURCE_DIR) / "tests/e2e/bounce_play.save.json");
    nlohmann::json save = nlohmann::json::parse(in);
    if (edit) edit(save);
    std::filesystem::create_directories(game->dataDir());
    std::ofstream(game->dataDir() / "persistentInfo.json") << save.dump();
    game->LoadMain();
    for (int i = 0; i < 300 && !game->Find("UIRoot"); ++i) game->Frames(1);
    game->Frames(40);
  }

  // Leaves the ball mode the home screen started and opens the bounce mode as a player would.
  void Enter() {
    game::BattleManager::Instance()->BaceHome();
    game::UIManager::Get<game::HomePanel>()->SetMode(5);
    game->Seconds(0.8f);
  }

  static game::BounceBattleManager* Bounce() { return game::BounceBattleManager::Instance(); }
  static game::Ball* Held() { return Bounce()->ball.Get(); }
  static game::Ball* Goal() { return Bounce()->terminusBall.Get(); }
  static std::vector<game::Ball*>& Balls() { return game::BounceBallManager::Instance().cubeList; }
  static std::vector<game::Ball*>& Jokers() { return game::BounceBallManager::Instance().colorList; }
  static game::ModelInfo& Mode() { return testing_support::EditMode(); }
  static game::PlayerInfo& Player() { return testing_support::EditRecord(); }

  // A ball already on the table, launched and moving with velocity v.
  static game::Ball* Place(int level, engine::Vec3 pos, engine::Vec3 v = engine::Vec3(0)) {
    game::Ball* b = Bounce()->CreateBall(level, false);
    Arm(b, pos, v);
    return b;
  }
  static game::Ball* PlaceJoker(engine::Vec3 pos, engine::Vec3 v = engine::Vec3(0)) {
    game::Ball* b = game::BounceBallManager::Instance().CreateColorBall();
    b->SetSmokeBall();
    Arm(b, pos, v);
    return b;
  }
  static game::Ball* PlaceBomb(engine::Vec3 pos, engine::Vec3 v = engine::Vec3(0)) {
    // Bombs come straight from the pool, so unlike the other two helpers this one does not go
    // through a create method.
    game::Ball* b = game::ObjectPool::Instance()->Spawn("Bounce_Bomb")->GetComponent<game::Ball>();
    b->SetShuffleBall();
    Arm(b, pos, v);
    return b;
  }
  // Shared last step of the three Place helpers. The body is opened before the velocity is set on
  // it, and isLaunch marks the ball as shot rather than waiting.
  static void Arm(game::Ball* b, engine::Vec3 pos, engine::Vec3 v) {
    b->transform().SetPosition(pos);
    b->OpenRigidbody();
    b->isLaunch = true;
    b->rbody->SetVelocity(v);
  }

  // Still in the life the Ref was taken in: a recycled ball reads null through it.
  static bool Alive(const engine::Ref<game::Ball>& b) { return b && b->gameObject().activeSelf(); }

  // The label that follows b, or nullptr.
  static game::NumItem* LabelItem(game::Ball* b) {
    engine::Transform* parent = game::UIManager::Get<game::BounceGamePanel>()->numberParent;
    for (int i = 0; i < parent->childCount(); ++i) {
      engine::GameObject& go = parent->GetChild(i)->gameObject();
      auto* item = go.GetComponent<game::NumItem>();
      if (go.activeSelf() && item && item->ball.Get() == b) return item;
    }
    return nullptr;
  }
  // The text of the label that follows b, or "<none>".
  static std::string LabelOf(game::Ball* b) {
    game::NumItem* item = LabelItem(b);
    return item && item->numText ? item->numText->text : "<none>";
  }

  void PressKey(engine::Key k) {
    // Down and up get a frame each, so the game sees both edges and the next call counts as a new
    // press.
    engine::Input::KeyDown(k);
    game->Frames(1);
    engine::Input::KeyUp(k);
    game->Frames(1);
  }

  // The pointer in reference units (720 × 1280, origin bottom-left).
  static engine::Vec2 Px(float x, float y) {
    // Scales to the real screen size: (360, 640) is the centre at any resolution.
    return {x / 720.0f * static_cast<float>(engine::Screen::width()), y / 1280.0f * static_cast<float>(engine::Screen::height())};
  }
  void Drag(float x0, float y, float x1, int frames) {
    engine::Input::PointerDown(Px(x0, y));
    game->Frames(1);
    for (int i = 1; i <= frames; ++i) {
      // Equal steps that end exactly on x1: from 360 to 700 in 6 frames moves about 56.7 units a
      // frame. The release at x1 is what shoots.
      engine::Input::PointerMove(Px(x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(frames), y));
      game->Frames(1);
    }
    engine::Input::PointerUp(Px(x1, y));
    game->Frames(1);
  }

  static int ActiveInPool(const std::string& name) {
    auto active = game::ObjectPool::Instance()->GetSubPoolActive(name);
    // A pool that returns no list counts as zero active objects.
    return active ? static_cast<int>(active->size()) : 0;
  }

  bool Shown(const std::string& path) const { return game->Shown(path); }

  std::unique_ptr<testing_support::GameHarness> game;
};
