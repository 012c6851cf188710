/*
 * Builds a shop panel by hand with two spare tiles on each page, starts it and checks which tiles
 * were bound to table rows. Tiles are matched to rows by their order under the page's holder.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/DataFixture.h"
#include "game/panels/ShopItem.h"
#include "game/panels/ShopPanel.h"

namespace {

// Pages laid out with more tiles than the tables have rows: each row gets the tile of its place, the
// spare tiles are hidden and never stand for anything.
TEST_F(DataTest, TilesBeyondTheTableRowsAreHidden) {
  StartGame();
  const auto balls = game::StaticData::Instance().GetBallInfoList();
  const auto skins = game::StaticData::Instance().GetSkinInfoList();
  auto* shop = engine::GameObject::Create("ShopPanel")->AddComponent<game::ShopPanel>();
  struct Page {
    // Points at the panel's own field, so one loop can build a holder for either page and hang it
    // on the panel.
    engine::Transform** holder;
    size_t rows;
  };
  std::vector<std::vector<game::ShopItem*>> tiles(2);
  const Page pages[] = {{&shop->parent, balls.size()}, {&shop->parent2, skins.size()}};
  for (size_t p = 0; p < 2; ++p) {
    engine::GameObject* holder = engine::GameObject::Create("page" + std::to_string(p));
    *pages[p].holder = &holder->transform();
    for (size_t i = 0; i < pages[p].rows + 2; ++i) {
      tiles[p].push_back(engine::GameObject::Create("tile" + std::to_string(i), &holder->transform())->AddComponent<game::ShopItem>());
    }
  }
  // Start comes after the holders are filled, because it is what binds the tiles found there to
  // the rows.
  shop->Start();
  ASSERT_EQ(shop->ballDic.size(), balls.size());
  ASSERT_EQ(shop->skinDic.size(), skins.size());
  for (size_t i = 0; i < tiles[0].size(); ++i) {
    const bool used = i < balls.size();
    EXPECT_EQ(tiles[0][i]->gameObject().activeSelf(), used) << i;
    // An ID of -1 marks a tile that stands for no row.
    EXPECT_EQ(tiles[0][i]->ID(), used ? balls[i].ID : -1) << i;
  }
  for (size_t i = 0; i < tiles[1].size(); ++i) {
    const bool used = i < skins.size();
    EXPECT_EQ(tiles[1][i]->gameObject().activeSelf(), used) << i;
    EXPECT_EQ(tiles[1][i]->ID(), used ? skins[i].ID : -1) << i;
  }
  // With a fresh player the chosen items are the first rows, so the first tile of each page is the
  // selected one.
  EXPECT_EQ(shop->selectBallItem, tiles[0][0]);
  EXPECT_EQ(shop->selectSkinItem, tiles[1][0]);
}

}  // namespace
