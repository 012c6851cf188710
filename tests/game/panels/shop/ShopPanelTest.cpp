#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/input/Input.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/storage/SaveWriter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/StaticData.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/CubeManager.h"
#include "game/modes/field/SceneObjItem.h"
#include "game/panels/ShopItem.h"
#include "game/panels/shop/ShopFixture.h"
#include "game/platform/android/RecordingHost.h"
#include "game/shell/ADPanel.h"

namespace {

// Prefixes of tile paths: the row index, not the item ID, is appended, so ball 203 in the third
// row is found under "ball2".
const std::string kBall = "ShopPanel/scrollView/content/ballPage/ball";
const std::string kSkin = "ShopPanel/scrollView/content/skinPage/skin";

std::vector<int> AllIds(const std::vector<game::BallInfo>& rows) {
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.ID);
  return ids;
}
std::vector<int> AllIds(const std::vector<game::SkinInfo>& rows) {
  std::vector<int> ids;
  for (const auto& r : rows) ids.push_back(r.ID);
  return ids;
}

std::string MeshName(game::Cube* c) { return c && c->mesh && c->mesh->mesh ? c->mesh->mesh->name : "<none>"; }

TEST_F(ShopTest, TilesFollowTheTablesInOrderWithPadlocksAndTheFrame) {
  shop->Show();
  const auto balls = game::StaticData::Instance().GetBallInfoList();
  const auto skins = game::StaticData::Instance().GetSkinInfoList();
  ASSERT_EQ(shop->ballDic.size(), balls.size());
  ASSERT_EQ(shop->skinDic.size(), skins.size());
  for (size_t i = 0; i < balls.size(); ++i) {
    game::ShopItem* tile = shop->ballDic.at(balls[i].ID);
    // Compares addresses: the tile filed under the row's ID must be the very object laid out at
    // the row's place.
    EXPECT_EQ(&tile->gameObject(), game().Find(kBall + std::to_string(i))) << i;
    EXPECT_EQ(tile->IconPath(), "Textures/shop/" + balls[i].IconName);
    // A new player owns ball 201 and skin 301 and nothing else, so each other tile must show its
    // padlock.
    const bool owned = balls[i].ID == 201;
    EXPECT_EQ(Shown(kBall + std::to_string(i) + "/lockImage"), !owned) << i;
    EXPECT_EQ(Shown(kBall + std::to_string(i) + "/icon"), owned) << i;
    EXPECT_EQ(Shown(kBall + std::to_string(i) + "/pitchOn"), owned) << i;
    // A locked tile cannot be pressed.
    EXPECT_EQ(Interactable(kBall + std::to_string(i)), owned) << i;
  }
  for (size_t i = 0; i < skins.size(); ++i) {
    EXPECT_EQ(&shop->skinDic.at(skins[i].ID)->gameObject(), game().Find(kSkin + std::to_string(i))) << i;
    EXPECT_EQ(Shown(kSkin + std::to_string(i) + "/lockImage"), skins[i].ID != 301) << i;
  }
  EXPECT_EQ(TextAt("ShopPanel/addGold/addGoldText"), "+150");
  // The preview is there only while the shop is open.
  EXPECT_TRUE(shop->shopScene->activeSelf());
  shop->Close();
  EXPECT_FALSE(shop->shopScene->activeSelf());
}

TEST_F(ShopTest, EachPageCostsFiveHundredPerItemOwnedOnThatPage) {
  struct Case {
    std::vector<int> balls, skins;
    std::string ballPrice, skinPrice;
  };
  const std::vector<Case> cases = {
      {{201}, {301}, "500", "500"},
      {{201, 202}, {301}, "1000", "500"},
      {{201, 203, 204, 205, 209}, {301, 302, 303}, "2500", "1500"},
  };
  for (const Case& c : cases) {
    Player().BallIDList = c.balls;
    Player().SkinIDList = c.skins;
    OpenOn(0);
    EXPECT_EQ(TextAt("ShopPanel/title"), "球球");
    EXPECT_EQ(TextAt("ShopPanel/buy/useGoldText"), c.ballPrice);
    OpenOn(1);
    EXPECT_EQ(TextAt("ShopPanel/title"), "皮肤");
    EXPECT_EQ(TextAt("ShopPanel/buy/useGoldText"), c.skinPrice);
    shop->Close();
  }

  // A player owning one ball pays 500 for the next, then 1000; the skins keep their own price.
  Player().BallIDList = {201};
  Player().SkinIDList = {301};
  Player().Gold = 1600;
  OpenOn(0);
  Click("ShopPanel/buy");
  EXPECT_EQ(Player().Gold, 1100);
  EXPECT_EQ(TextAt("ShopPanel/buy/useGoldText"), "1000");
  Click("ShopPanel/buy");
  EXPECT_EQ(Player().Gold, 100);
  EXPECT_EQ(TextAt("ShopPanel/goldBar/goldText"), "100");
  Click("ShopPanel/rightBtn");
  EXPECT_EQ(TextAt("ShopPanel/buy/useGoldText"), "500");
}

TEST_F(ShopTest, BuyButtonNeedsTheGoldAndSomethingLeftOnThePage) {
  const auto balls = AllIds(game::StaticData::Instance().GetBallInfoList());
  const auto skins = AllIds(game::StaticData::Instance().GetSkinInfoList());
  struct Case {
    bool allBalls, allSkins;
    int gold, page;
    bool enabled;
  };
  // 499 and 500 sit on either side of the first price. The rows with a million gold show that a
  // sold-out page disables the button by itself, and that the other page is not affected.
  const Case cases[] = {
      {false, false, 499, 0, false}, {false, false, 500, 0, true},     {true, false, 1000000, 0, false},
      {true, false, 1000000, 1, true}, {false, true, 1000000, 1, false}, {false, true, 1000000, 0, true},
      {false, false, 499, 1, false},
  };
  for (const Case& c : cases) {
    // Both lists and the gold are set anew for each row, because the enabled rows really buy
    // something below.
    Player().BallIDList = c.allBalls ? balls : std::vector<int>{201};
    Player().SkinIDList = c.allSkins ? skins : std::vector<int>{301};
    Player().Gold = c.gold;
    OpenOn(c.page);
    EXPECT_EQ(shop->buy->interactable, c.enabled) << c.gold << " page " << c.page;
    // Pressed anyway (the button aside), a sold-out page takes no gold and writes nothing.
    const ino_t before = SaveInode();
    shop->Buy();
    if (!c.enabled) {
      EXPECT_EQ(Player().Gold, c.gold) << c.gold << " page " << c.page;
      EXPECT_EQ(Player().BallIDList.size(), c.allBalls ? balls.size() : 1u);
      EXPECT_EQ(Player().SkinIDList.size(), c.allSkins ? skins.size() : 1u);
      // Saving gives the file a new inode, as the choosing test below also relies on, so an equal
      // number means that nothing was written.
      EXPECT_EQ(SaveInode(), before);
    }
    shop->Close();
  }
}

// A purchase changes the gold, the owned list and the choice; made in a frame, it is one write.
TEST_F(ShopTest, APurchaseInAFrameIsOneWriteHoldingAllItChanged) {
  Player().Gold = 600;
  OpenOn(0);
  engine::SaveWriter::Flush();
  const uint64_t before = engine::SaveWriter::WritesDone();
  engine::MainThreadQueue::Post([this] { shop->Buy(); });
  game().Frames(1);
  engine::SaveWriter::Flush();
  EXPECT_EQ(engine::SaveWriter::WritesDone() - before, 1u);
  const auto saved = game().ReadJson("persistentInfo.json");
  EXPECT_EQ(saved["Gold"], 100);
  ASSERT_EQ(saved["BallIDList"].size(), 2u);
  EXPECT_EQ(saved["SelectBallID"], saved["BallIDList"][1]);
}

// Buys one page empty, then the other, checking after each click that exactly one item was added
// to the right list at the right price. Pointers to the player's own lists and choice let the same
// loop serve both pages.
TEST_F(ShopTest, EveryPurchaseBuysFromItsOwnPageUntilItIsSoldOut) {
  const auto balls = AllIds(game::StaticData::Instance().GetBallInfoList());
  const auto skins = AllIds(game::StaticData::Instance().GetSkinInfoList());
  // Enough for long pages: the nth purchase costs 500 × n, so a page of nine with one owned takes
  // 500 × (1 + … + 8) = 18000.
  Player().Gold = 100000;
  struct Page {
    int index;
    std::vector<int>* mine;
    std::vector<int>* other;
    const std::vector<int>* table;
    int* selected;
  };
  const Page pages[] = {{0, &Player().BallIDList, &Player().SkinIDList, &balls, &Player().SelectBallID},
                        {1, &Player().SkinIDList, &Player().BallIDList, &skins, &Player().SelectSkinID}};
  for (const Page& page : pages) {
    OpenOn(page.index);
    // A copy, since page.other points at the live list and would compare equal to itself.
    const std::vector<int> otherBefore = *page.other;
    while (page.mine->size() < page.table->size()) {
      const size_t owned = page.mine->size();
      const int gold = Player().Gold;
      Click("ShopPanel/buy");
      // Must be an ASSERT: if a click added nothing, the loop condition would stay true forever.
      ASSERT_EQ(page.mine->size(), owned + 1);
      const int got = page.mine->back();
      // The count from before the click sets the price: with three items owned the fourth costs
      // 1500.
      EXPECT_EQ(Player().Gold, gold - 500 * static_cast<int>(owned));
      EXPECT_EQ(*page.other, otherBefore);
      // The new item is put on at once, and its tile shows it.
      EXPECT_EQ(*page.selected, got);
      auto& dic = page.index == 0 ? shop->ballDic : shop->skinDic;
      EXPECT_FALSE(dic.at(got)->IsLocked());
      EXPECT_TRUE(dic.at(got)->pitchOn->gameObject().activeSelf());
      // The saved record has it too.
      const auto saved = game().ReadJson("persistentInfo.json");
      EXPECT_EQ(saved[page.index == 0 ? "BallIDList" : "SkinIDList"].back(), got);
    }
    // The list is now as long as the table, so equal sets also prove that no item was bought
    // twice.
    std::set<int> distinct(page.mine->begin(), page.mine->end());
    EXPECT_EQ(distinct, std::set<int>(page.table->begin(), page.table->end()));
    EXPECT_FALSE(shop->buy->interactable);
    shop->Close();
  }
}

TEST_F(ShopTest, ChoosingTheChosenTileWritesNothingAndAnotherIsPutOnAtOnce) {
  Player().BallIDList = {201, 203};
  Player().SkinIDList = {301, 304};
  OpenOn(0);
  game().Seconds(1);
  const ino_t before = SaveInode();
  Click(kBall + "0");
  EXPECT_EQ(SaveInode(), before);
  EXPECT_EQ(Player().SelectBallID, 201);

  Click(kBall + "2");
  EXPECT_NE(SaveInode(), before);
  EXPECT_EQ(game().ReadJson("persistentInfo.json")["SelectBallID"], 203);
  EXPECT_FALSE(Shown(kBall + "0/pitchOn"));
  EXPECT_TRUE(Shown(kBall + "2/pitchOn"));
  EXPECT_EQ(MeshName(dynamic_cast<game::Cube*>(shop->cube1)), "ball_gem");
  EXPECT_EQ(MeshName(dynamic_cast<game::Cube*>(shop->cube2)), "ball_gem");
  for (game::Cube* c : game::CubeManager::Instance().cubeList) EXPECT_EQ(MeshName(c), "ball_gem");

  OpenOn(1);
  const ino_t skinBefore = SaveInode();
  Click(kSkin + "0");
  EXPECT_EQ(SaveInode(), skinBefore);
  Click(kSkin + "3");
  EXPECT_EQ(game().ReadJson("persistentInfo.json")["SelectSkinID"], 304);
  engine::Texture* night = engine::Resources::Load<engine::Texture>("Textures/skin/skin_night");
  for (auto* r : shop->plank->GetComponentsInChildren<engine::MeshRenderer>(true)) EXPECT_EQ(r->material().mainTexture, night);
  game::SceneObjItem* map = game::BattleManager::Instance()->map1.Get();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->sprite->sprite, engine::Resources::Load<engine::Sprite>("Textures/skin/skin_night"));
}

TEST_F(ShopTest, GoldVideoGivesOneHundredFiftyOnlyWhenWatchedToTheEnd) {
  game::RecordingHost& host = game::RecordingHost::Install();
  Player().Gold = 400;
  OpenOn(0);
  EXPECT_FALSE(shop->buy->interactable);
  Click("ShopPanel/addGold");
  ASSERT_EQ(host.Count("showRwAd"), 1);
  EXPECT_EQ(std::get<std::string>(host.Last("showRwAd")->args.at(0)), "gold_video");
  host.CompleteVideo();
  game().Frames(1);
  EXPECT_EQ(Player().Gold, 550);
  EXPECT_EQ(game().ReadJson("persistentInfo.json")["Gold"], 550);
  // The shop shows it at once: the gold and the buy button.
  EXPECT_EQ(TextAt("ShopPanel/goldBar/goldText"), "550");
  EXPECT_TRUE(shop->buy->interactable);

  Click("ShopPanel/addGold");
  host.CloseVideo();
  game().Frames(1);
  EXPECT_EQ(Player().Gold, 550);

  Click("ShopPanel/addGold");
  host.FailVideo();
  game().Frames(1);
  EXPECT_EQ(Player().Gold, 550);
  EXPECT_TRUE(game::UIManager::Get<game::ADPanel>()->IsOpen());
}

TEST_F(ShopTest, BoughtLooksAreOnTheFieldAndStillOnAfterARestart) {
  Player().Gold = 5000;
  OpenOn(0);
  Click("ShopPanel/buy");
  const int ball = Player().SelectBallID;
  const std::string mesh = game::StaticData::Instance().GetBallInfo(ball)->PrefabName;
  ASSERT_FALSE(game::CubeManager::Instance().cubeList.empty());
  for (game::Cube* c : game::CubeManager::Instance().cubeList) EXPECT_EQ(MeshName(c), mesh);
  OpenOn(1);
  Click("ShopPanel/buy");
  const int skin = Player().SelectSkinID;
  const std::string bg = "Textures/skin/" + game::StaticData::Instance().GetSkinInfo(skin)->TexturesName;
  EXPECT_EQ(game::BattleManager::Instance()->map1->sprite->sprite, engine::Resources::Load<engine::Sprite>(bg));
  shop->Close();
  // The held piece is dropped and the next one comes in the new look.
  game::Cube* held = game::BattleManager::Instance()->cube.Get();
  ASSERT_NE(held, nullptr);
  engine::Input::KeyDown(engine::Key::Space);
  game().Frames(1);
  engine::Input::KeyUp(engine::Key::Space);
  game().Seconds(2);
  ASSERT_NE(game::BattleManager::Instance()->cube.Get(), held);
  EXPECT_EQ(MeshName(game::BattleManager::Instance()->cube.Get()), mesh);

  // In a box mode the pieces keep their boxes; the choice is saved for the ball mode.
  game::BattleManager::Instance()->gameType = game::GameType::Cube;
  const std::string boxBefore = MeshName(game::BattleManager::Instance()->cube.Get());
  shop->SelectBallItem(nullptr, *game::StaticData::Instance().GetBallInfo(201));
  EXPECT_EQ(MeshName(game::BattleManager::Instance()->cube.Get()), boxBefore);
  EXPECT_EQ(Player().SelectBallID, 201);
  shop->SelectBallItem(nullptr, *game::StaticData::Instance().GetBallInfo(ball));
  game::BattleManager::Instance()->gameType = game::GameType::Ball;

  // A new start from the saved file.
  Boot(SaveText());
  EXPECT_EQ(Player().SelectBallID, ball);
  EXPECT_EQ(Player().SelectSkinID, skin);
  EXPECT_EQ(MeshName(game::BattleManager::Instance()->cube.Get()), mesh);
  EXPECT_EQ(game::BattleManager::Instance()->map1->sprite->sprite, engine::Resources::Load<engine::Sprite>(bg));
  shop->Show();
  EXPECT_FALSE(shop->ballDic.at(ball)->IsLocked());
  EXPECT_TRUE(shop->ballDic.at(ball)->pitchOn->gameObject().activeSelf());
  EXPECT_TRUE(shop->skinDic.at(skin)->pitchOn->gameObject().activeSelf());
  EXPECT_EQ(MeshName(dynamic_cast<game::Cube*>(shop->cube1)), mesh);
}

TEST_F(ShopTest, TheFieldWaitsWhileTheShopCoversIt) {
  ASSERT_FALSE(game::BattleManager::Instance()->isPause);
  Click("GamePanel/shopBtn");
  EXPECT_TRUE(shop->IsOpen());
  EXPECT_TRUE(game::BattleManager::Instance()->isPause);
  // The arrows turn the pages, not the held piece.
  game::Cube* held = game::BattleManager::Instance()->cube.Get();
  ASSERT_NE(held, nullptr);
  const float x = held->transform().position().x;
  engine::Input::KeyDown(engine::Key::Right);
  game().Frames(1);
  engine::Input::KeyUp(engine::Key::Right);
  game().Seconds(1.5f);
  EXPECT_EQ(TextAt("ShopPanel/title"), "皮肤");
  EXPECT_FLOAT_EQ(held->transform().position().x, x);
  Click("ShopPanel/closeBtn");
  EXPECT_FALSE(game::BattleManager::Instance()->isPause);
}

}  // namespace
