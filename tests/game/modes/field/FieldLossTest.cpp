// Losing, reviving by video, losing again and starting over, on the real field with the real screens.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIEventSystem.h"
#include "game/panels/OverPanel.h"

namespace {

class FieldLossTest : public FieldFixture {
 protected:
  // A shelf holds a grown piece across the line, as a full field would; the next drop ends the game.
  void LoseOnce() {
    engine::GameObject* shelf = engine::GameObject::Create("shelf");
    shelf->transform().SetPosition({-1.5f, 5.4f, 0});
    shelf->AddComponent<engine::BoxCollider>()->size = {2.5f, 0.2f, 1.2f};
    shelves.push_back(shelf);
    Place(6, {-1.5f, 6.5f, 0});
    game->Seconds(1.5f);
    DropAt(1.8f);
    game->Seconds(0.5f);
  }
  void RemoveShelves() {
    for (engine::GameObject* s : shelves) engine::GameObject::Destroy(s);
    shelves.clear();
  }
  bool Click(engine::Button* b) {
    std::string error;
    const bool ok = b && engine::UIEventSystem::Click(b->gameObject(), &error);
    game->Frames(1);
    return ok;
  }
  std::vector<engine::GameObject*> shelves;
};

TEST_F(FieldLossTest, LostRevivedByVideoLostAgainThenRestarted) {
  Start(1);
  game::OverPanel* over = game::UIManager::Get<game::OverPanel>();
  ASSERT_NE(over, nullptr);

  LoseOnce();
  ASSERT_TRUE(over->IsOpen());
  EXPECT_FALSE(Click(over->adBtn));  // the buttons come only after two seconds
  game->Seconds(2.1f);
  ASSERT_TRUE(Click(over->adBtn));   // the video completes at once on the desktop
  game->Frames(2);
  EXPECT_FALSE(over->IsOpen());
  EXPECT_FALSE(Bm()->isPause);
  RemoveShelves();
  game->Seconds(1.0f);
  EXPECT_NE(Held(), nullptr);  // play goes on

  game::GameData::Instance().AddScore(5);
  LoseOnce();
  ASSERT_TRUE(over->IsOpen());
  game->Seconds(2.1f);
  ASSERT_TRUE(Click(over->giveUp));
  RemoveShelves();
  game->Seconds(1.0f);
  EXPECT_FALSE(over->IsOpen());
  EXPECT_EQ(Mode().Score, 0);
  // A fresh field: only the new held piece.
  ASSERT_NE(Held(), nullptr);
  EXPECT_EQ(Pieces().size(), 1u);
}

}  // namespace
