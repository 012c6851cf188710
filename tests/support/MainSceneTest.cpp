#include "support/MainSceneTest.h"

#include "game/data/GameData.h"
#include "game/shell/UIManager.h"
#include "support/RecordEdit.h"

namespace testing_support {

void MainSceneTest::BootMain(const std::function<void(GameHarness&)>& beforeLoad) {
  game_.reset();
  game_ = std::make_unique<GameHarness>();
  if (beforeLoad) beforeLoad(*game_);
  game_->LoadMain();
  for (int i = 0; i < 300 && !game_->Find("UIRoot"); ++i) game_->Frames(1);
  ui = game::UIManager::Instance();
}

void MainSceneTest::TearDown() {
  game_.reset();
  GameTest::TearDown();
}

game::PlayerInfo& MainSceneTest::Player() { return EditRecord(); }

game::ModelInfo& MainSceneTest::Mode() { return EditMode(); }

void MainSceneTest::Click(const std::string& path) {
  std::string error;
  ASSERT_TRUE(game_->Click(path, &error)) << path << ": " << error;
}

}  // namespace testing_support
