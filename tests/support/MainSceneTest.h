#pragma once

#include <functional>
#include <memory>
#include <string>

#include "support/GameHarness.h"
#include "support/GameTest.h"

namespace game {
struct ModelInfo;
struct PlayerInfo;
class UIManager;
}  // namespace game

namespace testing_support {

// The main scene booted on a fresh data folder, as a player meets it, with the look and click helpers the
// screen tests share.
class MainSceneTest : public GameTest {
 protected:
  // A fresh game up to its UI root; beforeLoad runs on the data folder first (to put a save there).
  void BootMain(const std::function<void(GameHarness&)>& beforeLoad = {});
  void TearDown() override;

  static game::PlayerInfo& Player();
  static game::ModelInfo& Mode();
  GameHarness& game() { return *game_; }
  std::string TextAt(const std::string& path) { return game_->TextAt(path); }
  bool Shown(const std::string& path) { return game_->Shown(path); }
  void Click(const std::string& path);

  game::UIManager* ui = nullptr;
  std::unique_ptr<GameHarness> game_;
};

}  // namespace testing_support
