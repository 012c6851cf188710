#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/StaticData.h"
#include "game/panels/GamePanel.h"
#include "game/panels/home/ScreensFixture.h"
#include "game/panels/treasure/RankPanel.h"

namespace {

const std::string kRows = "RankPanel/list/rankParent/row";

class RankTest : public ScreensTest {
 protected:
  game::RankPanel* Rank() { return game::UIManager::Get<game::RankPanel>(); }
  int ShownRows() {
    int n = 0;
    for (int i = 0; i < 21; ++i) n += Shown(kRows + std::to_string(i)) ? 1 : 0;
    return n;
  }
  engine::Sprite* AvatarAt(int row) {
    return game().Find(kRows + std::to_string(row) + "/avatar")->GetComponent<engine::Image>()->sprite;
  }
  static std::vector<game::RankPeople> MadeUp(int n) {
    std::vector<game::RankPeople> list;
    for (int i = 0; i < n; ++i) list.push_back({1000000 + i, i % 20, 100 - i});
    return list;
  }
};

TEST_F(RankTest, TheDailyRefreshAtStartBuildsTodaysListAndSavesIt) {
  // A new save starts on a new dividend day, so start-up asked for a list.
  ASSERT_TRUE(game::StaticData::Instance().refreshRank);
  EXPECT_TRUE(engine::Log::Contains("DAY产数"));
  EXPECT_FALSE(Player().rankP.empty());
  const nlohmann::json saved = game().ReadJson("persistentInfo.json")["rankP"];
  ASSERT_EQ(saved.size(), Player().rankP.size());
  EXPECT_EQ(saved[0]["colorNum"], Player().rankP[0].colorNum);
}

TEST_F(RankTest, ShareSplitStaysWithinTwentyEntriesOfValidPlayers) {
  struct Case {
    int dayCaishen;
    int colorBall;
  };
  // The totals sit on both sides of the limit of twenty entries (19, 20, 21) and run from a single
  // share left over (2 less 1) up to 400.
  const Case cases[] = {{1, 0}, {2, 1}, {3, 0}, {14, 0}, {19, 2}, {20, 0}, {21, 0}, {25, 3}, {60, 1}, {400, 0}};
  for (const Case c : cases) {
    // Repeated because each run draws a new random split; one run could miss a bad one.
    for (int run = 0; run < 40; ++run) {
      Player().DayCaishen = c.dayCaishen;
      Player().colorBall = c.colorBall;
      Rank()->RefershInfo();
      const auto& list = Player().rankP;
      const std::string at = std::to_string(c.dayCaishen) + "/" + std::to_string(c.colorBall);
      ASSERT_FALSE(list.empty()) << at;
      EXPECT_LE(list.size(), 20u) << at;
      // Each entry holds at least one share, so a small day cannot fill twenty entries: 3 shares
      // make at most 3.
      if (c.dayCaishen <= 20) {
        EXPECT_LE(static_cast<int>(list.size()), c.dayCaishen) << at;
      }
      int sum = 0;
      for (const game::RankPeople& r : list) {
        EXPECT_GE(r.colorNum, 1) << at;
        EXPECT_GE(r.avatar, 0) << at;
        EXPECT_LT(r.avatar, 20) << at << ": avatar 20 is the player's own";
        EXPECT_GE(r.ID, 1000000) << at;
        EXPECT_LT(r.ID, 9000000) << at;
        sum += r.colorNum;
      }
      // The made-up players share only what the player does not own: for 25/3 they hold at most 22
      // together.
      EXPECT_LE(sum, c.dayCaishen - c.colorBall) << at;
      // The comparison is strict, so neighbours with equal shares still count as sorted.
      EXPECT_TRUE(std::is_sorted(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return a.colorNum > b.colorNum;
      })) << at;
    }
  }
  // One share left over: both draws of the split have an empty range and give 1.
  Player().DayCaishen = 1;
  Player().colorBall = 0;
  Rank()->RefershInfo();
  ASSERT_EQ(Player().rankP.size(), 1u);
  EXPECT_EQ(Player().rankP[0].colorNum, 1);
}

TEST_F(RankTest, NothingLeftToShareBuildsAnEmptyListAndSavesIt) {
  for (const auto& [day, own] : {std::pair{5, 5}, std::pair{3, 7}, std::pair{0, 0}}) {
    // Starts from a filled list, so an empty result proves that the old entries were removed. The
    // pairs leave 0, -4 and 0 shares.
    Player().rankP = MadeUp(4);
    Player().DayCaishen = day;
    Player().colorBall = own;
    Rank()->RefershInfo();
    EXPECT_TRUE(Player().rankP.empty()) << day << "/" << own;
    EXPECT_TRUE(game().ReadJson("persistentInfo.json")["rankP"].empty()) << day << "/" << own;
  }
}

TEST_F(RankTest, APlayerWithoutSharesSeesOnlyTheMadeUpEntries) {
  Player().colorBall = 0;
  Player().DayCaishen = 30;
  Rank()->RefershInfo();
  const size_t made = Player().rankP.size();
  Rank()->Show();
  ASSERT_TRUE(Rank()->IsOpen());
  EXPECT_EQ(Rank()->temp.size(), made);
  EXPECT_EQ(ShownRows(), static_cast<int>(made));
  for (const game::RankPeople& r : Rank()->temp) EXPECT_NE(r.avatar, game::RankPanel::kOwnAvatar);
  // Index 20 is the player's own picture, which no row may carry here.
  for (size_t i = 0; i < made; ++i) EXPECT_NE(AvatarAt(static_cast<int>(i)), Rank()->playerIcon[20]);
  EXPECT_EQ(TextAt(kRows + "0/ID"), std::to_string(Player().rankP[0].ID));
  EXPECT_EQ(TextAt(kRows + "0/num"), std::to_string(Player().rankP[0].colorNum));
  EXPECT_EQ(TextAt("RankPanel/Figures/ownCaishenNum"), "0");
  EXPECT_EQ(TextAt("RankPanel/Figures/todayCaishenNum"), "30");
}

TEST_F(RankTest, ThePlayersOwnRowJoinsTheListWithTheNewShares) {
  Player().rankP = MadeUp(20);
  Player().colorBall = 3;
  Player().lastColorBall = 1;
  Player().DayCaishen = 40;
  Player().playerID = 7654321;
  Player().lastEarnings = 321.5f;
  Rank()->Show();
  // 40 plus the growth from lastColorBall to colorBall, 3 - 1, gives 42. Show then moves
  // lastColorBall up to 3, which is why a second showing adds nothing.
  EXPECT_EQ(Player().DayCaishen, 42) << "two shares are new since the last showing";
  EXPECT_EQ(Player().lastColorBall, 3);
  EXPECT_EQ(game().ReadJson("persistentInfo.json")["lastColorBall"], 3);
  ASSERT_EQ(Rank()->temp.size(), 21u);
  EXPECT_EQ(ShownRows(), 21);
  // Made-up shares run from 100 down to 81; the player's 3 comes last.
  EXPECT_EQ(TextAt(kRows + "20/ID"), "7654321");
  EXPECT_EQ(TextAt(kRows + "20/num"), "3");
  EXPECT_EQ(AvatarAt(20), Rank()->playerIcon[20]);
  EXPECT_EQ(TextAt("RankPanel/Figures/ownCaishenNum"), "3");
  EXPECT_EQ(TextAt("RankPanel/Figures/yestadayMoney"), "321.5");
  // Shown again without new shares, the day's count stays.
  Rank()->Close();
  Rank()->Show();
  EXPECT_EQ(Player().DayCaishen, 42);
}

TEST_F(RankTest, MoreEntriesThanRowsAndSavedAvatarsOutOfRange) {
  Player().colorBall = 0;
  // With no shares of the player's own, the list stays at 25 entries against 21 rows, and the last
  // row shown is entry 20.
  Player().rankP = MadeUp(25);
  // 57 and -3 lie outside the icon array and fall back to icon 0. 20 is a valid index, so it is
  // kept even though it is the player's own picture.
  Player().rankP[0].avatar = 57;
  Player().rankP[1].avatar = -3;
  Player().rankP[2].avatar = 20;
  engine::Log::ClearHistory();
  Rank()->Show();
  EXPECT_EQ(ShownRows(), 21) << "only as many entries as there are rows";
  EXPECT_TRUE(engine::Log::Contains("排行榜行数不足"));
  EXPECT_EQ(AvatarAt(0), Rank()->playerIcon[0]);
  EXPECT_EQ(AvatarAt(1), Rank()->playerIcon[0]);
  EXPECT_EQ(AvatarAt(2), Rank()->playerIcon[20]);
  EXPECT_EQ(TextAt(kRows + "20/ID"), std::to_string(1000020));
}

TEST_F(RankTest, DividendButtonShowsTodaysDividendAndOpensTheRankingWithItsDrawer) {
  game().Frames(2);
  Player().dayEarnings = 123.456f;
  game::UIManager::Get<game::GamePanel>()->UpdateUI();
  EXPECT_EQ(TextAt("GamePanel/upPanel/fhBtn/Caption"), "123.46元");
  EXPECT_TRUE(engine::Log::Contains("分红123.46元"));
  Click("GamePanel/upPanel/fhBtn");
  ASSERT_TRUE(Rank()->IsOpen());
  struct Case {
    const char* opener;
  };
  for (const Case c : {Case{"RankPanel/redpoint1"}, Case{"RankPanel/redpoint2"}}) {
    Click(c.opener);
    game().Seconds(0.6f);
    EXPECT_FLOAT_EQ(Rank()->raiders->anchoredPosition().x, 0) << c.opener;
    Click("RankPanel/raiders/closeRaidersBtn");
    game().Seconds(0.6f);
    EXPECT_FLOAT_EQ(Rank()->raiders->anchoredPosition().x, 720) << c.opener;
  }
  Click("RankPanel/exitBtn");
  EXPECT_FALSE(Rank()->IsOpen());
}

TEST_F(RankTest, ScrollingVariantSplitsTheDaysSharesWithThePlayerFirst) {
  struct Case {
    int day;
    int own;
  };
  // Besides ordinary days, the cases cover a player who owns every share (30 of 30) and one who
  // owns more than the day's total (9 of 5).
  for (const Case c : {Case{10, 2}, Case{200, 0}, Case{30, 30}, Case{5, 9}}) {
    Player().DayCaishen = c.day;
    Player().colorBall = c.own;
    Rank()->SetPlayerInfo();
    const auto& list = Rank()->dividendlist;
    EXPECT_EQ(Rank()->haveP, c.own > 0);
    EXPECT_LE(list.size(), 21u);
    // Read from the back the values must rise, so the list itself runs from most to least.
    EXPECT_TRUE(std::is_sorted(list.rbegin(), list.rend()));
    for (int v : list) EXPECT_GE(v, 1);
    if (c.own > 0) {
      // dividendlist holds bare share counts, so the player's entry can only be looked up by its
      // value.
      EXPECT_NE(std::find(list.begin(), list.end(), c.own), list.end());
    }
    // No rows of this variant are in the scene: filling one is a quiet no-op.
    Rank()->ShowPlayerList(0, 0);
  }
}

}  // namespace
