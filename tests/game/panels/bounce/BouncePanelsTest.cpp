#include <string>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/StaticData.h"
#include "game/modes/bounce/BounceFixture.h"
#include "game/panels/bounce/BounceSetPanel.h"
#include "game/panels/bounce/BounceShopPanel.h"
#include "game/panels/bounce/BounceTaskPanel.h"
#include "game/panels/bounce/BounceUpgradePanel.h"
#include "game/platform/android/RecordingHost.h"

namespace {

class BouncePanels : public BounceFixture {
 protected:
  static game::UIManager* Ui() { return game::UIManager::Instance(); }
  // False also for a missing object or one without a Button, so a false result means something
  // only where another check proves the path exists.
  bool Interactable(const std::string& path) const {
    engine::GameObject* go = game->Find(path);
    auto* b = go ? go->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable;
  }
};

// The price grows with the number of looks owned: 1200 gold pays 500 for the second ball and
// leaves 700, and the next one costs 1000.
TEST_F(BouncePanels, ShopPricesRiseWithEachLookAndAPurchaseEquipsAndSavesIt) {
  Enter();
  ASSERT_EQ(Player().BounceBallIDList.size(), 1u);
  ASSERT_TRUE(game->Click("BounceGamePanel/gameInfo/shop"));
  game->Frames(1);
  EXPECT_TRUE(Shown("BounceShopPanel"));
  EXPECT_TRUE(Bounce()->isPause);
  EXPECT_FALSE(Shown("BounceGamePanel/gameInfo"));
  EXPECT_EQ(game->TextAt("BounceShopPanel/Box/title"), "球");
  EXPECT_EQ(game->TextAt("BounceShopPanel/Box/buy/useGoldText"), "500");
  EXPECT_EQ(game->TextAt("BounceShopPanel/Box/goldText"), "1200");
  ASSERT_TRUE(Interactable("BounceShopPanel/Box/buy"));

  ASSERT_TRUE(game->Click("BounceShopPanel/Box/buy"));
  game->Frames(1);
  ASSERT_EQ(Player().BounceBallIDList.size(), 2u);
  // The id is read from the end of the list and not written here, so the test holds whichever ball
  // the shop hands out.
  const int bought = Player().BounceBallIDList[1];
  EXPECT_EQ(Player().Gold, 700);
  EXPECT_EQ(Player().SelectBounceBallID, bought);
  EXPECT_EQ(game->TextAt("BounceShopPanel/Box/buy/useGoldText"), "1000");
  EXPECT_FALSE(Interactable("BounceShopPanel/Box/buy"));  // 700 gold is short of 1000
  // Read from disk while the shop is still open: the purchase itself must save, not the closing of
  // the panel.
  const nlohmann::json saved = game->ReadJson("persistentInfo.json");
  EXPECT_EQ(saved["BounceBallIDList"].size(), 2u);
  EXPECT_EQ(saved["SelectBounceBallID"], bought);
  EXPECT_EQ(saved["Gold"], 700);
  // The balls on the table wear the new skin at once.
  const std::string skin = game::StaticData::Instance().GetBounceBallInfo(bought)->TexturesName;
  // The texture depends on both the ball's level number and the skin name, so the goal ball is
  // compared with the one for its own level.
  EXPECT_EQ(Goal()->material->mainTexture, Bounce()->GetTexture(Goal()->levelNum, skin));

  ASSERT_TRUE(game->Click("BounceShopPanel/Box/closeBtn"));
  game->Frames(1);
  EXPECT_FALSE(Shown("BounceShopPanel"));
  EXPECT_FALSE(Bounce()->isPause);
  EXPECT_TRUE(Shown("BounceGamePanel/gameInfo"));
}

TEST_F(BouncePanels, WithEveryBoardOwnedTheBoardPageSellsNothingWhateverTheGold) {
  Boot(7, [](nlohmann::json& s) {
    s["Gold"] = 50000;
    s["BounceBoardIDList"] = {401, 402, 403, 404};
  });
  Enter();
  game::BounceShopPanel* shop = game::UIManager::Get<game::BounceShopPanel>();
  ASSERT_TRUE(game->Click("BounceGamePanel/gameInfo/shop"));
  ASSERT_TRUE(game->Click("BounceShopPanel/Box/rightBtn"));
  ASSERT_TRUE(game->Click("BounceShopPanel/Box/rightBtn"));
  game->Frames(1);
  EXPECT_EQ(shop->index, 2);
  EXPECT_EQ(game->TextAt("BounceShopPanel/Box/title"), "场景");
  EXPECT_EQ(game->TextAt("BounceShopPanel/Box/buy/useGoldText"), "2000");
  EXPECT_FALSE(Interactable("BounceShopPanel/Box/buy"));
  EXPECT_FALSE(Interactable("BounceShopPanel/Box/rightBtn"));
  // Even a purchase forced past the button takes no gold for nothing.
  shop->Buy();
  EXPECT_EQ(Player().Gold, 50000);
  EXPECT_EQ(shop->RandomBoardID(), -1);
  // An owned board chosen from its tile swaps the table's model.
  ASSERT_TRUE(game->Click("BounceShopPanel/Box/scrollRect/content/page2/item2"));
  EXPECT_EQ(Player().SelectBounceBoardID, 403);
  EXPECT_EQ(Bounce()->bounceBoard->boardName, "board3");
}

TEST_F(BouncePanels, PropsUseTheStockOrAVideoAndAFailedVideoSaysSo) {
  Enter();
  game::RecordingHost& host = game::RecordingHost::Install();
  Player().SmokeBallCount = 1;
  Player().HeavyBallCount = 0;
  game::UIManager::Get<game::BounceGamePanel>()->UpdateUI();
  EXPECT_EQ(game->TextAt("BounceGamePanel/gameInfo/leftProp/countBg/leftText"), "X1");
  EXPECT_FALSE(Shown("BounceGamePanel/gameInfo/leftProp/leftAd"));
  EXPECT_TRUE(Shown("BounceGamePanel/gameInfo/rightProp/rightAd"));

  ASSERT_TRUE(game->Click("BounceGamePanel/gameInfo/leftProp"));
  game->Frames(1);
  EXPECT_EQ(Player().SmokeBallCount, 0);
  ASSERT_NE(Held(), nullptr);
  EXPECT_TRUE(Held()->isSmokeBall);
  EXPECT_FALSE(Shown("BounceGamePanel/gameInfo/leftProp"));
  PressKey(engine::Key::Space);  // the shot brings the prop buttons back
  EXPECT_TRUE(Shown("BounceGamePanel/gameInfo/leftProp"));

  ASSERT_TRUE(game->Click("BounceGamePanel/gameInfo/rightProp"));
  ASSERT_EQ(host.Count("showRwAd"), 1);
  host.FailVideo();
  game->Frames(1);
  EXPECT_TRUE(Shown("ADPanel"));
  EXPECT_EQ(Player().HeavyBallCount, 0);
}

TEST_F(BouncePanels, PauseMenuSwitchesSoundAndRestarts) {
  Enter();
  // Set above 1 so that the restart further down has something to reset.
  Mode().Level = 4;
  ASSERT_TRUE(game->Click("BounceGamePanel/gameInfo/pause"));
  game->Frames(1);
  EXPECT_TRUE(Shown("BounceSetPanel"));
  EXPECT_TRUE(Bounce()->isPause);
  const bool music = Player().IsMucis;
  // Two buttons share the switch and only the one for the current state is shown, so the path
  // depends on the stored setting.
  ASSERT_TRUE(game->Click(music ? "BounceSetPanel/Box/music" : "BounceSetPanel/Box/music_close"));
  EXPECT_EQ(Player().IsMucis, !music);
  // Compared with the old value: if music was on, it is now off and the crossed-out button shows.
  EXPECT_EQ(Shown("BounceSetPanel/Box/music_close"), music);
  ASSERT_TRUE(game->Click("BounceSetPanel/Box/play"));
  EXPECT_FALSE(Shown("BounceSetPanel"));
  EXPECT_FALSE(Bounce()->isPause);

  ASSERT_TRUE(game->Click("BounceGamePanel/gameInfo/pause"));
  ASSERT_TRUE(game->Click("BounceSetPanel/Box/reset"));
  // The restart needs some time before a new ball is in hand.
  game->Seconds(0.8f);
  EXPECT_EQ(Mode().Level, 1);
  EXPECT_FALSE(Bounce()->isPause);
  EXPECT_NE(Held(), nullptr);
}

// A merge that completes a grade pauses the table for the gift panel; the gift is taken by video.
TEST_F(BouncePanels, GradeUpPanelGivesAGoldGiftAndResumes) {
  Enter();
  Mode().Exp = game::StaticData::Instance().GetScore(Mode().Grade) - 1;
  const int grade = Mode().Grade;
  Place(2, {-2.0f, 1.2f, 1}, {4, 0, 0});
  Place(2, {0.0f, 1.2f, 1}, {-4, 0, 0});
  game->Seconds(0.5f);
  EXPECT_EQ(Mode().Grade, grade + 1);
  ASSERT_TRUE(Shown("BounceUpgradePanel"));
  EXPECT_TRUE(Bounce()->isPause);
  EXPECT_EQ(game->TextAt("BounceUpgradePanel/Box/level"), std::to_string(grade + 1));
  EXPECT_FALSE(Shown("BounceUpgradePanel/Box/gather"));

  ASSERT_TRUE(game->Click("BounceUpgradePanel/Box/gift/giftBtn1"));
  const int gift = game::UIManager::Get<game::BounceUpgradePanel>()->goldNum;
  EXPECT_TRUE(gift == 100 || gift == 200 || gift == 300) << gift;
  EXPECT_EQ(game->TextAt("BounceUpgradePanel/Box/gold"), std::to_string(gift) + " 金币");
  const int gold = Player().Gold;
  ASSERT_TRUE(game->Click("BounceUpgradePanel/Box/gather"));
  game->Frames(1);
  EXPECT_EQ(Player().Gold, gold + gift);
  EXPECT_FALSE(Shown("BounceUpgradePanel"));
  EXPECT_FALSE(Bounce()->isPause);
  EXPECT_EQ(game->TextAt("BounceGamePanel/gameInfo/upPanel/gradeBadge/leftLevel"), std::to_string(grade + 1));
  EXPECT_EQ(game->TextAt("BounceGamePanel/gameInfo/upPanel/nextBadge/rightLevel"), std::to_string(grade + 2));
}

TEST_F(BouncePanels, TaskResultFacesPayOrGiveUp) {
  Enter();
  game::BounceTaskPanel* task = game::UIManager::Get<game::BounceTaskPanel>();
  task->ShowPanel(1);
  EXPECT_TRUE(Shown("BounceTaskPanel/successP"));
  EXPECT_FALSE(Shown("BounceTaskPanel/failedP"));
  const int gold = Player().Gold;
  ASSERT_TRUE(game->Click("BounceTaskPanel/successP/collect"));
  EXPECT_EQ(Player().Gold, gold + 100);
  EXPECT_TRUE(Mode().isGet);
  EXPECT_FALSE(Shown("BounceTaskPanel"));

  task->ShowPanel(2);
  EXPECT_TRUE(Shown("BounceTaskPanel/failedP"));
  Mode().TaskTimeLeft = 30;
  ASSERT_TRUE(game->Click("BounceTaskPanel/failedP/continue"));  // the desktop video completes at once
  EXPECT_FALSE(Mode().isGet);
  EXPECT_EQ(Mode().TaskTimeLeft, 0);
  EXPECT_FALSE(Shown("BounceTaskPanel"));
}

TEST_F(BouncePanels, HomeButtonSavesTheTableAndLeaves) {
  Enter();
  Place(3, {1, 1.2f, 2});
  Place(5, {-1, 1.2f, 3});
  ASSERT_TRUE(game->Click("BounceGamePanel/gameInfo/goHome"));
  game->Frames(1);
  EXPECT_TRUE(Shown("HomePanel"));
  EXPECT_FALSE(Shown("BounceGamePanel"));
  EXPECT_FALSE(Bounce()->isControl);
  EXPECT_FALSE(Bounce()->bounceBoard->gameObject().activeSelf());
  EXPECT_TRUE(Balls().empty());
  const nlohmann::json saved = game->ReadJson("persistentInfo.json");
  ASSERT_EQ(saved["BounceInfo"]["CubeDataList"].size(), 2u);
  EXPECT_EQ(saved["BounceInfo"]["CubeDataList"][0]["level"], 3);
  // And back: the table is as it was left.
  game::UIManager::Get<game::HomePanel>()->SetMode(5);
  game->Seconds(0.8f);
  EXPECT_EQ(Balls().size(), 4u);  // two restored, the goal, the ball on the launcher
}

}  // namespace
