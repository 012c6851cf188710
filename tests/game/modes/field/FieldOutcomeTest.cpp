// The field's outcome on the real scene: a goal passes one level whatever continues the field in the
// gate's window, and a lost game takes no drop, no merge and no pay until the revive.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/modes/field/SceneObjItem.h"
#include "game/panels/OverPanel.h"

namespace {

TEST_F(FieldFixture, OneGoalPassesOneLevelWhateverContinuesInTheGateWindow) {
  Start(1);
  const int goal = 8;  // BallLevel of play level 1
  Place(goal - 1, {0, -2.0f, 0});
  Place(goal - 1, {0, 0.5f, 0});
  for (int i = 0; i < 300 && !Bm()->isPause; ++i) game->Frames(1);
  ASSERT_TRUE(Bm()->isPause);
  // The screens that continue the field, one after another inside the 1.5 s window and during the
  // camera's travel.
  for (int i = 0; i < 6; ++i) {
    Bm()->PauseGame();
    Bm()->ContinueGame();
    game->Seconds(0.5f);
  }
  game->Seconds(4.0f);
  EXPECT_EQ(Mode().Level, 2);
  EXPECT_EQ(Bm()->sceneCount, 2);
  EXPECT_FALSE(Bm()->isPause);
  EXPECT_NEAR(engine::Camera::main()->transform().position().y, 3 - 12.8f, 1e-3);
  ASSERT_NE(Held(), nullptr);
}

TEST_F(FieldFixture, ALostFieldTakesNoDropAndNoMergeUntilTheRevive) {
  Start(1);
  game::OverPanel* over = game::UIManager::Get<game::OverPanel>();
  ASSERT_NE(over, nullptr);
  // A shelf holds a grown piece across the line; the next drop ends the game.
  engine::GameObject* shelf = engine::GameObject::Create("shelf");
  shelf->transform().SetPosition({-1.5f, 5.4f, 0});
  shelf->AddComponent<engine::BoxCollider>()->size = {2.5f, 0.2f, 1.2f};
  Place(6, {-1.5f, 6.5f, 0});
  game->Seconds(1.5f);
  DropAt(1.8f);
  game->Seconds(0.5f);
  ASSERT_TRUE(over->IsOpen());
  const int merges = game::GameData::Instance().PlayerInfo().mergeBall;

  // Behind the failure screen: a pair that would merge, and a drop tried with the keyboard.
  Place(3, {1.5f, -2.5f, 0});
  Place(3, {1.5f, -0.5f, 0});
  game::Cube* held = Held();
  ASSERT_NE(held, nullptr);
  DropAt(0.0f);
  EXPECT_EQ(Held(), held);
  game->Seconds(1.9f);
  EXPECT_TRUE(over->adBtn->gameObject().activeSelf());  // 2 s after it opened, not later
  game->Seconds(2.0f);
  EXPECT_EQ(game::GameData::Instance().PlayerInfo().mergeBall, merges);
  EXPECT_EQ(Mode().Score, 0);
  EXPECT_EQ(Mode().Level, 1);

  engine::GameObject::Destroy(shelf);
  Bm()->CleanGlobule();
  Bm()->ContinueGame();
  game->Seconds(1.5f);
  EXPECT_EQ(game::GameData::Instance().PlayerInfo().mergeBall, merges + 1);
  EXPECT_EQ(Mode().Score, 3);
}

}  // namespace
