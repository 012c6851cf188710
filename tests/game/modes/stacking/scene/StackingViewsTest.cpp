#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StackingFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/TextStyle.h"
#include "engine/resources/Lang.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/views/DialView.h"
#include "game/modes/stacking/views/FailView.h"
#include "game/modes/stacking/views/GameView.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/views/ShopItemView.h"
#include "game/modes/stacking/views/ShopView.h"
#include "game/modes/stacking/views/TreasureChest.h"
#include "game/modes/stacking/views/WinView.h"

namespace {

game::MainView* Main() { return StackingGame::Game()->mMainView; }

struct Box {
  float x0, y0, x1, y1;
};

bool Overlap(const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

std::string Describe(const Box& b) {
  return "[" + std::to_string(static_cast<int>(b.x0)) + ", " + std::to_string(static_cast<int>(b.x1)) + "] x [" +
         std::to_string(static_cast<int>(b.y0)) + ", " + std::to_string(static_cast<int>(b.y1)) + "]";
}

Box WorldBox(const engine::GameObject* go) {
  engine::Vec3 c[4];
  go->GetComponent<engine::RectTransform>()->GetWorldCorners(c);
  Box b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const engine::Vec3& p : c) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

// Where a centred label's words are drawn: its own text measured, one font size high, in its rect's middle
// (a label's rect is often the width of the screen while its words take a part of it).
Box InkBox(const engine::GameObject* go, const std::string& text) {
  auto* t = go->GetComponent<engine::Text>();
  EXPECT_EQ(t->alignment, engine::TextAnchor::MiddleCenter) << go->name;
  const Box r = WorldBox(go);
  const float scale = (r.x1 - r.x0) / go->GetComponent<engine::RectTransform>()->rect().width;
  engine::TextStyle style;
  style.fontSize = t->fontSize;
  const float w = std::min(engine::TextRasterizer::Measure(text, style).x * scale, r.x1 - r.x0);
  const float h = static_cast<float>(t->fontSize) * scale;
  const float cx = (r.x0 + r.x1) / 2, cy = (r.y0 + r.y1) / 2;
  return {cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2};
}

}  // namespace

// Levels, restarts, the win pop-up's block and scene tip, keys.
TEST(StackingViews, LevelsWinPopUpAndKeys) {
  StackingGame s;
  game::MergeMainGame* g = StackingGame::Game();
  game::MergePlayerData& d = StackingGame::Data();
  s.SetColumn({2}, 8);

  // Passing the third sub-stage of level 4 shows the scene tip for level 5, switches to scene 1 and
  // goes on to level 6.
  d.SetLevel(4);
  for (int i = 0; i < 3; ++i) g->UpLevelMin();
  EXPECT_EQ(d.Level(), 6);
  EXPECT_EQ(g->mLevelMin, 0);
  EXPECT_TRUE(s.Shown("WinView"));
  EXPECT_EQ(s.harness.TextAt("WinView/Box/mSceneTip/mSceneLevel"), "第5关");
  EXPECT_FALSE(s.Shown("WinView/Box/mSceneTip/mSceneTop"));
  EXPECT_EQ(d.Scenesdkinid(), 1);
  EXPECT_EQ(Main()->mBg->sprite, g->m_BgSkin[1]);
  EXPECT_EQ(s.harness.TextAt("GameView/cLevelBg/mCLevel"), "6");
  EXPECT_EQ(s.harness.TextAt("WinView/Box/m_RewardText"), "+" + game::ItemData::ScoreToString(game::ItemData::WinCoin(4)));
  // Its next button shows after 2 s; the coins then fly to the counter and are paid once.
  EXPECT_FALSE(s.Shown("WinView/Box/mNextBtn"));
  s.harness.Seconds(2.1f);
  EXPECT_TRUE(s.Shown("WinView/Box/mNextBtn"));
  const float before = d.Coin();
  ASSERT_TRUE(s.harness.Click("WinView/Box/mNextBtn"));
  s.harness.Seconds(3);
  EXPECT_FALSE(s.Shown("WinView"));
  EXPECT_FLOAT_EQ(d.Coin(), before + static_cast<float>(game::ItemData::WinCoin(4)));
  EXPECT_FLOAT_EQ(s.harness.ReadJson("MergePlayerData.json").at("Coin").get<float>(), d.Coin());
  // Scene 1 (level 5) is open from level 6, since level 5 is skipped.
  Main()->mShopView->ShowView();
  s.harness.Frames(2);
  ASSERT_GE(Main()->mShopView->mSceneItems.size(), 3u);
  EXPECT_TRUE(Main()->mShopView->mSceneItems[1]->isUnLock);
  EXPECT_FALSE(Main()->mShopView->mSceneItems[2]->isUnLock);
  Main()->mShopView->HideView();

  // The win pop-up at level 7 marks two of the five block items.
  d.SetLevel(7);
  g->mLevelMin = 2;
  g->UpLevelMin();
  EXPECT_EQ(d.Level(), 8);
  std::vector<bool> marked;
  for (int i = 0; i < 5; ++i) marked.push_back(s.Shown("WinView/Box/item" + std::to_string(i) + "/m_GetBg"));
  EXPECT_EQ(marked, (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(s.harness.TextAt("WinView/Box/level0"), "第6关");
  EXPECT_TRUE(s.Shown("WinView/Box/mSceneTip/mSceneTop"));
  Main()->mWinView->HideView();

  // Restart goes back to the first level of the block.
  struct Case {
    int level, after;
  };
  for (const Case& c : std::vector<Case>{{9, 6}, {4, 1}, {12, 11}}) {
    d.SetLevel(c.level);
    g->ReStart();
    EXPECT_EQ(d.Level(), c.after) << c.level;
  }

  // A third key is spent at once: the count goes back to 0.
  d.SetKeynum(2);
  Main()->mGameView->KeyAnimation(1, 2);
  s.harness.Seconds(3.5f);
  EXPECT_EQ(d.Keynum(), 0);
  EXPECT_EQ(s.harness.ReadJson("MergePlayerData.json").at("Keynum"), 0);
  d.SetKeynum(0);
  Main()->mGameView->KeyAnimation(1, 0);
  s.harness.Seconds(3.5f);
  EXPECT_EQ(d.Keynum(), 1);
}

// The fail pop-up's steps, revive and restart; the shop with every skin; the dial; the chest room;
// back home and in again.
TEST(StackingViews, FailShopDialChestsAndBack) {
  StackingGame s;
  game::MergeMainGame* g = StackingGame::Game();
  game::MergePlayerData& d = StackingGame::Data();
  s.SetColumn({2, 8, 32, 128, 512, 2048, 8, 32, 128, 512, 2, 8, 32, 128, 512, 2, 8, 32, 128, 512}, 4);

  // A column over the line: the fail pop-up, once per death. "No" comes after 2 s; the revive offer
  // turns to "continue" after 5 s, and asking again leaves it so.
  ASSERT_TRUE(g->CheckDeath());
  EXPECT_TRUE(s.Shown("FailView"));
  EXPECT_FALSE(s.Shown("FailView/Box/mNoBtn"));
  s.harness.Seconds(2.1f);
  EXPECT_TRUE(s.Shown("FailView/Box/mNoBtn"));
  EXPECT_TRUE(s.Shown("FailView/Box/mReviveGo"));
  s.harness.Seconds(3.1f);
  EXPECT_FALSE(s.Shown("FailView/Box/mReviveGo"));
  EXPECT_TRUE(s.Shown("FailView/Box/mContinueBtn"));
  EXPECT_TRUE(g->CheckDeath());
  g->CheckGift();
  s.harness.Frames(2);
  EXPECT_TRUE(s.Shown("FailView/Box/mContinueBtn"));
  EXPECT_FALSE(s.Shown("FailView/Box/mReviveGo"));
  // "No" while the revive offer is up turns it to continue for good.
  Main()->mFailView->ShowView();
  s.harness.Seconds(2.1f);
  ASSERT_TRUE(s.harness.Click("FailView/Box/mNoBtn"));
  EXPECT_TRUE(s.Shown("FailView/Box/mContinueBtn"));
  EXPECT_FALSE(s.Shown("FailView/Box/mReviveGo"));
  // Revive (the video completes at once off the phone): the column is cleared, the level stays.
  d.SetLevel(3);
  Main()->mFailView->ShowView();
  ASSERT_TRUE(s.harness.Click("FailView/Box/mReviveGo/reviveBtn"));
  s.harness.Frames(2);
  EXPECT_FALSE(s.Shown("FailView"));
  EXPECT_TRUE(g->mItemList.empty());
  EXPECT_NE(g->mChooseItem, nullptr);
  EXPECT_EQ(d.Level(), 3);

  // Every skin unlocked: no random unlock and no video offer.
  std::vector<int> all(21, 1);
  d.SetCubeskinlist(all);
  Main()->mShopView->ShowView();
  s.harness.Frames(2);
  EXPECT_FALSE(s.Shown("ShopView/mRandomBtn"));
  EXPECT_FALSE(s.Shown("ShopView/mAdCoinBtn"));
  // Choosing a skin rebuilds the cubes with it.
  s.SetColumn({4, 16}, 2);
  Main()->mShopView->mCubeItems[5]->ChooseBtn();
  s.harness.Frames(2);
  EXPECT_EQ(d.Cubeskinid(), 5);
  EXPECT_EQ(s.Values(), (std::vector<int>{4, 16}));
  EXPECT_EQ(s.harness.ReadJson("MergePlayerData.json").at("Cubeskinid"), 5);
  Main()->mShopView->HideView();
  // A random unlock with enough coins pays the price of the unlocked count.
  std::vector<int> some(21, 0);
  some[0] = some[1] = some[2] = 1;
  d.SetCubeskinlist(some);
  d.SetCubeskinid(0);
  d.SetCoin(30000);
  Main()->mShopView->ShowView();
  Main()->mShopView->RandomBtn();
  EXPECT_FLOAT_EQ(d.Coin(), 30000 - 25000);
  EXPECT_EQ(game::ItemData::UnlockTime(d.Cubeskinlist()), 4);
  EXPECT_EQ(d.Cubeskinlist()[static_cast<size_t>(d.Cubeskinid())], 1);
  Main()->mShopView->HideView();

  // The dial: −45 wins sector 2 (coin prize 0), −240 sector 6 (prize 3).
  EXPECT_EQ(game::DialView::SectorOf(-45), 2);
  EXPECT_EQ(game::DialView::SectorOf(-240), 6);
  EXPECT_EQ(game::DialView::SectorOf(-10), 1);
  EXPECT_EQ(game::DialView::SectorOf(-350), 1);
  EXPECT_EQ(game::DialView::SectorOf(-180), 4);
  d.SetLevel(1);
  game::DialView* dial = Main()->mDialView;
  struct Spin {
    float angle;
    const char* text;
  };
  for (const Spin& spin : std::vector<Spin>{{-45, "+20"}, {-240, "+300"}}) {
    dial->ShowView();
    s.harness.Seconds(1);
    dial->StartPlay(spin.angle);
    EXPECT_FALSE(s.Shown("DialView/mBegin"));
    s.harness.Seconds(8.2f);
    EXPECT_TRUE(s.Shown("DialView/mGet"));
    EXPECT_TRUE(s.Shown("DialView/mGet/mCoinGo"));
    EXPECT_EQ(s.harness.TextAt("DialView/mGet/mCoinText"), spin.text);
    const float coins = d.Coin();
    ASSERT_TRUE(s.harness.Click("DialView/mGetButton"));
    s.harness.Seconds(2);
    EXPECT_FLOAT_EQ(d.Coin(), coins + std::stof(spin.text + 1));
    dial->HideView();
    s.harness.Seconds(1);
  }
  // A 4096 prize replaces the waiting cube.
  dial->ShowView();
  dial->StartPlay(-5);
  s.harness.Seconds(8.2f);
  ASSERT_NE(g->mChooseItem, nullptr);
  EXPECT_EQ(g->mChooseItem->mMergeNum, 4096);
  dial->GetCoin();
  dial->HideView();
  s.harness.Seconds(1);

  // The chest room: three keys open three chests; a fourth needs a refill; the empty chest pays nothing.
  game::TreasureChest* room = Main()->mTreasureChest;
  d.SetCoin(0);
  room->OnPopups("TreasureChest");
  s.harness.Frames(2);
  ASSERT_TRUE(s.Shown("TreasureChest"));
  const std::vector<double> wins = room->wins;
  const int empty = room->isSpecial;
  for (int k = 0; k < 3; ++k) {
    ASSERT_TRUE(s.harness.Click("TreasureChest/Open"));
    s.harness.Seconds(2.2f);
  }
  EXPECT_FALSE(s.Shown("TreasureChest/Open"));
  EXPECT_TRUE(s.Shown("TreasureChest/GetKey"));
  room->OnChestOpen();
  s.harness.Seconds(2.2f);
  EXPECT_EQ(room->chests.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    if (room->keys == 0) {
      ASSERT_TRUE(s.harness.Click("TreasureChest/GetKey/GetKeyButton"));
    }
    room->OnChestOpen();
    s.harness.Seconds(2.2f);
  }
  EXPECT_TRUE(room->chests.empty());
  const double all9 = std::accumulate(wins.begin(), wins.end(), 0.0);
  EXPECT_FLOAT_EQ(d.Coin(), static_cast<float>(all9 - wins[static_cast<size_t>(empty - 1)]));
  EXPECT_TRUE(s.Shown("TreasureChest/Chest" + std::to_string(empty) + "/Special"));
  room->OnReverseClose("TreasureChest");
  s.harness.Frames(2);
  EXPECT_FALSE(s.Shown("TreasureChest"));
  EXPECT_EQ(room->keys, 3);

  // Back home, then in again: the same controller and column.
  s.SetColumn({2, 64}, 8);
  ASSERT_TRUE(s.harness.Click("GameView/backBtn"));
  s.harness.Frames(2);
  EXPECT_FALSE(s.Shown("dieCubeDemo"));
  EXPECT_TRUE(s.Shown("UIRoot"));
  s.Enter();
  EXPECT_EQ(StackingGame::Game(), g);
  EXPECT_EQ(s.Values(), (std::vector<int>{2, 64}));
}

// The "获得一把钥匙!" tip at its full size, in either language, lies on none of the play view's top row: the
// drag hint, the score at its widest, the key icons, the level discs and bar, the red line.
TEST(StackingViews, KeyTipLeavesTheHintAndTheTopRowReadable) {
  for (engine::Lang::Id lang : {engine::Lang::Id::Zh, engine::Lang::Id::En}) {
    engine::Lang::Set(lang, false);
    StackingGame s;
    s.SetColumn({2}, 8);
    Main()->mGameView->mScoreText->text = "9.99M";
    Main()->mGameView->KeyAnimation(1, 0);
    s.harness.Seconds(1.2f);
    ASSERT_TRUE(s.Shown("GameView/mAddKeyTip")) << engine::Lang::Code(lang);
    engine::GameObject* tipGo = s.harness.Find("GameView/mAddKeyTip");
    const Box tip = InkBox(tipGo, tipGo->GetComponent<engine::Text>()->text);
    engine::GameObject* hint = s.harness.Find("GameView/hint");
    engine::GameObject* score = s.harness.Find("GameView/mScoreText");
    std::vector<std::pair<std::string, Box>> others = {
        {"hint", InkBox(hint, hint->GetComponent<engine::Text>()->text)},
        {"score", InkBox(score, "9.99M")},
        {"cLevelBg", WorldBox(s.harness.Find("GameView/cLevelBg"))},
        {"upLevelBg", WorldBox(s.harness.Find("GameView/upLevelBg"))},
        {"sliderBg", WorldBox(s.harness.Find("GameView/sliderBg"))},
        {"mDeathLine", WorldBox(s.harness.Find("GameView/mDeathLine"))}};
    for (int i = 0; i < 3; ++i) {
      const std::string key = "key" + std::to_string(i);
      others.emplace_back(key, WorldBox(s.harness.Find("GameView/" + key)));
    }
    for (const auto& [name, box] : others) {
      EXPECT_FALSE(Overlap(tip, box)) << engine::Lang::Code(lang) << ": the key tip " << Describe(tip) << " lies on "
                                      << name << " " << Describe(box);
    }
    const Box view = WorldBox(s.harness.Find("GameView"));
    EXPECT_GE(tip.x0, view.x0) << engine::Lang::Code(lang);
    EXPECT_LE(tip.x1, view.x1) << engine::Lang::Code(lang);
  }
  engine::Lang::Set(engine::Lang::Id::Zh, false);
}
