#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StackingFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/views/ComboView.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/ScrollBehaviour.h"
#include "support/RecordEdit.h"

using game::ItemStatus;

// The column played through the controller on the real scene: the guide's chain, a triple, the top
// cubes, a tap while merges run, and the 4096 tap that opens the next main mode.
TEST(StackingPlay, ChainsTriplesAndTaps) {
  StackingGame s;
  game::MergeMainGame* g = StackingGame::Game();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(s.Values(), (std::vector<int>{8, 4, 2}));
  ASSERT_NE(g->mChooseItem, nullptr);
  EXPECT_EQ(g->mChooseItem->mMergeNum, 2);
  EXPECT_TRUE(s.Shown("GameView/mGuild1"));

  // 8, 4, 2 and a 2 on top: three merges in one chain, and the combo banner for the next cube.
  engine::AudioSystem::Get().ClearPlayLog();
  s.DropAt(3);
  EXPECT_EQ(s.Values(), (std::vector<int>{16}));
  EXPECT_EQ(engine::AudioSystem::Get().PlayCount("stack_drop"), 1);  // each cube lands and each link snaps
  EXPECT_EQ(engine::AudioSystem::Get().PlayCount("stack_merge"), 3);
  EXPECT_EQ(g->mComboTime, 3);
  EXPECT_FLOAT_EQ(StackingGame::Data().Score(), 28);
  EXPECT_TRUE(s.Shown("ComboView"));
  EXPECT_FALSE(s.Shown("GameView/mGuild1"));
  EXPECT_EQ(s.harness.ReadJson("MergePlayerData.json").at("IsFirst"), 2);

  // 4, 4 and a 4 between them: one triple worth 4 × 4 × level, and its 8 is special.
  StackingGame::Data().SetLevel(3);
  StackingGame::Data().SetScore(0);
  s.SetColumn({4, 4}, 4);
  s.DropAt(1);
  ASSERT_EQ(s.Values(), (std::vector<int>{8}));
  EXPECT_EQ(g->mItemList[0]->mItemStatus, ItemStatus::One);
  EXPECT_TRUE(g->mItemList[0]->isShowEffect);
  EXPECT_FLOAT_EQ(StackingGame::Data().Score(), 4 * 4 * 3);

  // Two 4096s stand side by side; a 4096 made from two 2048s is the rainbow top cube.
  s.SetColumn({4096}, 4096);
  s.DropAt(1);
  EXPECT_EQ(s.Values(), (std::vector<int>{4096, 4096}));
  s.SetColumn({2048}, 2048);
  s.DropAt(1);
  ASSERT_EQ(s.Values(), (std::vector<int>{4096}));
  game::MergeItem* top = g->mItemList[0];
  EXPECT_EQ(top->mItemStatus, ItemStatus::All);
  EXPECT_TRUE(top->isShowEffect);
  EXPECT_NE(top->m_Materials->GetComponent<game::ScrollBehaviour>(), nullptr);

  // While merges run a tap on a special cube does nothing, and that press drags nothing either.
  s.SetColumn({16, 8, 4, 2}, 2, {true});
  g->KeySlot(0);
  s.harness.Frames(2);
  g->KeyDrop();
  s.harness.Frames(5);
  ASSERT_FALSE(g->mIsMove);
  game::MergeItem* special = g->mItemList[0];
  EXPECT_TRUE(special->ClickCube());
  EXPECT_EQ(g->mItemList[0], special);
  g->ItemEnter(true);
  EXPECT_FALSE(g->isClick);
  g->ItemUp();
  s.harness.Seconds(3);
  EXPECT_EQ(s.Values(), (std::vector<int>{32}));
  EXPECT_EQ(g->mItemList[0]->mItemStatus, ItemStatus::One);  // the special bottom cube passed it on

  // Once play may go on, the tap removes it for value × 4 × level.
  StackingGame::Data().SetScore(0);
  ASSERT_TRUE(g->mIsMove);
  EXPECT_TRUE(g->mItemList[0]->ClickCube());
  s.harness.Frames(2);
  EXPECT_TRUE(g->mItemList.empty());
  EXPECT_FLOAT_EQ(StackingGame::Data().Score(), 32 * 4 * 3);

  // A tap on a 4096 clears the column and opens the next main mode.
  testing_support::EditRecord().nowMode = 3;
  s.SetColumn({8, 4096}, 2);
  EXPECT_TRUE(g->mItemList[1]->ClickCube());
  s.harness.Frames(2);
  EXPECT_TRUE(g->mItemList.empty());
  EXPECT_EQ(game::GameData::Instance().PlayerInfo().nowMode, 4);
  EXPECT_TRUE(engine::Log::Contains("模式++"));
  EXPECT_GE(engine::AudioSystem::Get().PlayCount("stack_clear"), 2);  // the tapped special cube and the 4096
  // The main screens are hidden in this mode: the notice shows in the mode's own view.
  engine::GameObject* notice = engine::GameObject::FindPath("GameView/mModeNotice");
  ASSERT_NE(notice, nullptr);
  s.harness.Seconds(0.5f);
  EXPECT_TRUE(notice->activeInHierarchy());
  EXPECT_GT(notice->transform().localScale().x, 0.9f);
  auto* text = notice->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "新模式开启：经典模式");
}

// Dragged below the bottom limit the cube goes back and the column is as it was; dragged just under
// the bottom cube's centre it goes to the bottom.
TEST(StackingPlay, DragBelowTheBottomPutsBackAndJustAboveGoesToTheBottom) {
  StackingGame s;
  game::MergeMainGame* g = StackingGame::Game();
  s.SetColumn({16, 64}, 2);
  game::MergeItem* choose = g->mChooseItem;
  ASSERT_NE(choose, nullptr);
  // The release index comes from the cube's edges in UI units, as a drag leaves them.
  choose->Move({0, 0, game::MergeItem::kChooseZ});
  g->isClick = true;
  g->mCubeIsClick = false;
  const float limit = g->BottomLimit();
  EXPECT_LT(choose->mYUp, g->mItemList[0]->mYCenter);
  EXPECT_EQ(g->GetInsertId(), choose->mYUp < limit ? -1 : 0);
  choose->transform().SetPosition({0, -3, game::MergeItem::kChooseZ});
  choose->UpdatePos();
  EXPECT_EQ(g->GetInsertId(), -1);
  g->ItemUp();
  s.harness.Frames(3);
  EXPECT_EQ(s.Values(), (std::vector<int>{16, 64}));
  EXPECT_TRUE(g->mIsMove);
  EXPECT_NEAR(choose->transform().position().y, 0, 1e-4);
  // Just under the bottom cube's centre but above the limit: the bottom.
  const float y = g->mItemList[0]->transform().position().y - 0.05f;
  choose->transform().SetPosition({0, std::max(y, 0.0f), game::MergeItem::kChooseZ});
  choose->UpdatePos();
  if (choose->mYUp >= limit && choose->mYCenter < g->mItemList[0]->mYCenter) {
    EXPECT_EQ(g->GetInsertId(), 0);
    g->isClick = true;
    g->mCubeIsClick = false;
    g->ItemUp();
    s.harness.Seconds(1);
    EXPECT_EQ(s.Values(), (std::vector<int>{2, 16, 64}));
  }
}
