#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/data/StaticData.h"
#include "game/panels/task/GiftItem.h"
#include "game/panels/task/GiftPanel.h"
#include "game/panels/task/TaskFixture.h"
#include "game/platform/android/RecordingHost.h"

namespace {

TEST_F(TaskTest, EveryShowingPaysFiftyToThreeHundredOnceInTheSixGoldChests) {
  game::GiftPanel& gift = *game::UIManager::Get<game::GiftPanel>();
  for (int showing = 0; showing < 12; ++showing) {
    gift.Show();
    ASSERT_EQ(gift.tempSpecial.size(), 3u);
    std::vector<int> gold;
    int specials = 0;
    for (int i = 0; i < 9; ++i) {
      const bool special = std::count(gift.tempSpecial.begin(), gift.tempSpecial.end(), i) > 0;
      const float w = gift.wins[i];
      if (special) {
        // The spare amount a special chest pays when its prize runs out.
        EXPECT_GE(w, 50);
        EXPECT_LE(w, 250);
        EXPECT_EQ(static_cast<int>(w) % 50, 0);
        ++specials;
      } else {
        gold.push_back(static_cast<int>(w));
        EXPECT_EQ(gift.chestItem[i]->cointext->text, "+" + std::to_string(static_cast<int>(w)));
      }
    }
    std::sort(gold.begin(), gold.end());
    EXPECT_EQ(gold, (std::vector<int>{50, 100, 150, 200, 250, 300})) << "showing " << showing;
    EXPECT_EQ(specials, 3);
    gift.HideView();
    game().Seconds(0.8f);
  }
}

TEST_F(TaskTest, PlaceZeroWithEveryBounceBallOwnedIsBombOrGold) {
  for (const game::BounceBallInfo& b : game::StaticData::Instance().GetBounceBallInfoList()) {
    if (std::find(Player().BounceBallIDList.begin(), Player().BounceBallIDList.end(), b.ID) ==
        Player().BounceBallIDList.end()) {
      Player().BounceBallIDList.push_back(b.ID);
    }
  }
  game::GiftPanel& gift = *game::UIManager::Get<game::GiftPanel>();
  bool sawGold = false;
  bool sawBomb = false;
  for (int showing = 0; showing < 40 && !(sawGold && sawBomb); ++showing) {
    gift.Show();
    game::GiftItem& first = *gift.chestItem[gift.tempSpecial[0]];
    EXPECT_FALSE(first.isBouneBall) << "no ball is left to give";
    if (first.isHeavyBall) {
      sawBomb = true;
      EXPECT_TRUE(first.isSpecial);
    } else {
      sawGold = true;
      EXPECT_FALSE(first.isSpecial);
      const int w = static_cast<int>(gift.wins[first.id]);
      EXPECT_GE(w, 50);
      EXPECT_LE(w, 250);
      EXPECT_EQ(first.cointext->text, "+" + std::to_string(w));
      EXPECT_TRUE(first.cointext->gameObject().activeSelf());
      // Opening it pays that gold.
      const int before = Player().Gold;
      first.OnClick();
      game().Seconds(2.2f);
      EXPECT_EQ(Player().Gold, before + w);
    }
    gift.HideView();
    game().Seconds(0.8f);
  }
  EXPECT_TRUE(sawGold);
  EXPECT_TRUE(sawBomb);
}

TEST_F(TaskTest, AFourthChestWithoutKeysOpensNothingAndTheVideoGivesThreeMore) {
  Mode().key = 3;
  game::GiftPanel& gift = *game::UIManager::Get<game::GiftPanel>();
  gift.Show();
  game().Frames(1);
  for (int i : {0, 1, 2}) Click("GiftPanel/Box/chests/chest" + std::to_string(i));
  EXPECT_EQ(gift.keys, 0);
  EXPECT_EQ(gift.isOver, 3);
  game().Seconds(2.2f);
  EXPECT_EQ(Mode().key, 0);
  EXPECT_TRUE(Shown("GiftPanel/Box/getKeyItem"));
  EXPECT_FALSE(Shown("GiftPanel/Box/openItem"));

  const int gold = Player().Gold;
  gift.chestItem[3]->OnClick();
  gift.OnChestOpen();
  game().Seconds(2.2f);
  EXPECT_FALSE(gift.chestItem[3]->isChose);
  EXPECT_TRUE(gift.chestItem[3]->box->activeSelf());
  EXPECT_EQ(gift.isOver, 3);
  EXPECT_EQ(Player().Gold, gold);
  EXPECT_EQ(Mode().key, 0);

  // The "no thanks" appears 3 s after the last key.
  EXPECT_TRUE(Shown("GiftPanel/Box/noButton"));

  game::RecordingHost& host = game::RecordingHost::Install();
  Click("GiftPanel/Box/getKeyItem/getKeyButton");
  ASSERT_EQ(host.Count("showRwAd"), 1);
  host.CompleteVideo();
  game().Frames(2);
  EXPECT_EQ(gift.keys, 3);
  EXPECT_TRUE(Shown("GiftPanel/Box/openItem/key3"));
  gift.OnChestOpen();
  EXPECT_EQ(gift.keys, 2);
  EXPECT_EQ(gift.isOver, 4);
}

}  // namespace
