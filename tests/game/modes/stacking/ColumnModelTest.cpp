/*
 * Checks the stacking mode's column rules and number tables directly, with no scene or screens.
 * The drop tests build a column bottom first, insert one value, let it settle, and compare the
 * remaining values, merge count, score and bottom status. The other column tests look at one step
 * at a time: a single merge search, the insert index, level stepping and the value range. The
 * table tests pin results of the static ItemData functions, and those that draw at random seed the
 * shared generator first, so a failure repeats.
 */
#include "game/modes/stacking/MergeColumn.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/modes/stacking/ItemData.h"

namespace {

using game::ItemData;
using game::ItemStatus;
using game::MergeColumn;

struct Start {
  std::vector<int> nums;                 // bottom first
  std::vector<ItemStatus> statuses = {};  // empty: by value
};

// Cells without an explicit status get the one StatusFor derives from their value. Nothing merges
// while the column is built, so a start may already hold equal neighbours, as {2, 2, 8, 8} does.
MergeColumn ColumnOf(const Start& s) {
  MergeColumn c;
  for (size_t i = 0; i < s.nums.size(); ++i) {
    const ItemStatus st = i < s.statuses.size() ? s.statuses[i] : MergeColumn::StatusFor(s.nums[i], false);
    c.InsertCell(static_cast<int>(i), {s.nums[i], st});
  }
  return c;
}

std::vector<int> Nums(const MergeColumn& c) {
  std::vector<int> out;
  for (const auto& cell : c.cells()) out.push_back(cell.num);
  return out;
}

// `at` counts from the bottom, and a value equal to the column's size puts the new cube on top.
struct DropCase {
  std::string name;
  Start start;
  int at;
  int value;
  std::vector<int> settled;
  int merges;
  float score;  // before the level multiplies it
  ItemStatus made;  // status of the cube the last merge made (bottom cube when it is the only one)
};

class DropTest : public ::testing::TestWithParam<DropCase> {};

// Insert only places the cube; the merges, their count and the score all come from Settle.
// Checking the status at index 0 is enough because in each merging row the last cube made ends up
// at the bottom. A new row whose merge ends higher up would need another check.
TEST_P(DropTest, SettlesToTheExpectedColumn) {
  const DropCase& c = GetParam();
  MergeColumn col = ColumnOf(c.start);
  col.Insert(c.at, c.value);
  float score = 0;
  EXPECT_EQ(col.Settle(&score), c.merges);
  EXPECT_EQ(Nums(col), c.settled);
  EXPECT_FLOAT_EQ(score, c.score);
  EXPECT_FALSE(col.HasMergeLeft());
  if (!col.empty()) {
    EXPECT_EQ(col.at(0).status, c.made);
  }
}

// The two inherited rows cover both positions in a pair: dropping at 1 puts the new 16 above the
// special one, dropping at 0 puts it below, and the result is special either way. The row's name
// becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Column, DropTest,
    ::testing::Values(
        // 2+2 → 4, 4+4 → 8, 8+8 → 16: a chain of three; the combo counter reaches 3.
        DropCase{"ChainOfThree", {{8, 4, 2}}, 3, 2, {16}, 3, 4 + 8 + 16, ItemStatus::Nomal},
        // A 4 dropped between two 4s: one triple worth 4 × 4, and its cube is special.
        DropCase{"Triple", {{4, 4}}, 1, 4, {8}, 1, 16, ItemStatus::One},
        DropCase{"TwoTopCubesNeverMerge", {{4096}}, 1, 4096, {4096, 4096}, 0, 0, ItemStatus::All},
        DropCase{"TwoThousandsMakeTheTop", {{2048}}, 0, 2048, {4096}, 1, 4096, ItemStatus::All},
        DropCase{"NoPair", {{2, 8}}, 1, 4, {2, 4, 8}, 0, 0, ItemStatus::Nomal},
        // The special bottom cube passes its state on to what it makes.
        DropCase{"SpecialInherited", {{16}, {ItemStatus::One}}, 1, 16, {32}, 1, 32, ItemStatus::One},
        DropCase{"SpecialUpperInherited", {{16, 2}, {ItemStatus::One, ItemStatus::Nomal}}, 0, 16, {32, 2}, 1, 32,
                 ItemStatus::One},
        DropCase{"PlainStaysPlain", {{16}}, 1, 16, {32}, 1, 32, ItemStatus::Nomal}),
    [](const auto& param) { return param.param.name; });

// Two pairs are present, but one search reports just the lower one, and a `three` of -1 marks a
// pair rather than a triple. Apply carries out that one merge and leaves 8, 8 for a later search.
TEST(ColumnModel, OnlyTheLowestPairMergesPerSearch) {
  MergeColumn col = ColumnOf({{2, 2, 8, 8}});
  const auto m = col.FindMerge();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->one, 0);
  EXPECT_EQ(m->two, 1);
  EXPECT_EQ(m->three, -1);
  col.Apply(*m);
  EXPECT_EQ(Nums(col), (std::vector<int>{4, 8, 8}));
}

// The index equals the number of cube centres at or below the dropped cube's centre: -70 has only
// -100 beneath it and gives 1, while -40 has two and gives 2. The upper edge matters only for
// rejection, so -120 with its edge at -110 is still accepted.
TEST(ColumnModel, InsertIndexFromTheCubeCentres) {
  const std::vector<float> centres = {-100, -60, -20};
  const float limit = -150;
  struct Case {
    float centre, up;
    int index;
  };
  for (const Case& c : std::vector<Case>{
           {-120, -110, 0},   // below the bottom cube's centre, above the bottom limit: the bottom
           {-100, -90, 1},    // at a centre: above that cube
           {-70, -60, 1},
           {-40, -30, 2},
           {50, 60, 3},       // above the top: the top
           {-170, -160, -1},  // the upper edge below the bottom limit: put back
       }) {
    EXPECT_EQ(MergeColumn::InsertIndex(c.centre, c.up, limit, centres), c.index) << c.centre;
  }
}

// Blocks start at 1, 6 and 11: losing on 14 goes back to 11, and winning on 4 or 9 steps over 5 or
// 10.
TEST(ColumnModel, LevelsSkipMultiplesOfFiveAndRestartAtTheBlockStart) {
  struct Case {
    int level, next, restart;
  };
  for (const Case& c : std::vector<Case>{{1, 2, 1}, {3, 4, 1}, {4, 6, 1}, {6, 7, 6}, {9, 11, 6}, {14, 16, 11}}) {
    EXPECT_EQ(MergeColumn::NextLevel(c.level), c.next) << c.level;
    EXPECT_EQ(MergeColumn::RestartLevel(c.level), c.restart) << c.level;
  }
}

// The results are exponents of two, so {16, 2, 256} gives 1 and 8. The same maxId goes through all
// three calls, which makes their order matter.
TEST(ColumnModel, ValueRange) {
  int maxId = 0, minId = 0;
  MergeColumn().MaxMin(&maxId, &minId);
  EXPECT_EQ(minId, 3);
  ColumnOf({{16, 2, 256}}).MaxMin(&maxId, &minId);
  EXPECT_EQ(minId, 1);
  EXPECT_EQ(maxId, 8);
  // The largest value seen stays until a restart.
  ColumnOf({{4}}).MaxMin(&maxId, &minId);
  EXPECT_EQ(maxId, 8);
  EXPECT_EQ(minId, 2);
}

// The suffix is chosen before rounding, which is why 999999 reads 1000K and not 1.00M. Thousands
// carry no decimals, while millions and billions keep three digits in total.
TEST(ItemDataTables, ScoreToString) {
  struct Case {
    double p;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{{9998, "9998"}, {12345, "12K"}, {999999, "1000K"}, {2500000, "2.50M"},
                                         {50000000, "50.0M"}, {500000000, "500M"}, {3000000000.0, "3.00B"}}) {
    EXPECT_EQ(ItemData::ScoreToString(c.p), c.text) << c.p;
  }
}

// Material ids are the exponent less one: 2 gives 0 and 4096, the twelfth power, gives 11.
// ItemScore multiplies the column's score by the level, here 3 × 16.
TEST(ItemDataTables, Formulas) {
  EXPECT_FLOAT_EQ(ItemData::LevelMinScore(3, 4), 450);
  EXPECT_FLOAT_EQ(ItemData::LevelMinScore(3, 9), 1518.75f);
  EXPECT_DOUBLE_EQ(ItemData::GetTaskReward(7), 100000);
  EXPECT_DOUBLE_EQ(ItemData::GetTaskReward(0), 100);
  EXPECT_DOUBLE_EQ(ItemData::GetTaskReward(12), 1000000);
  EXPECT_EQ(ItemData::GetTaskTime(42), 9);
  EXPECT_EQ(ItemData::GetTaskTime(7), 3);
  EXPECT_EQ(ItemData::GetTaskID(7), 256);
  EXPECT_FLOAT_EQ(ItemData::ItemScore(3, 16), 48);
  EXPECT_EQ(ItemData::GetItemMaterialId(2), 0);
  EXPECT_EQ(ItemData::GetItemMaterialId(4096), 11);
  EXPECT_DOUBLE_EQ(ItemData::WinCoin(7), 1000);
  EXPECT_DOUBLE_EQ(ItemData::GetLottery(12, 3), 30000);
  EXPECT_DOUBLE_EQ(ItemData::GetKeyBox(30, 8), 250 * 100000.0);
  EXPECT_DOUBLE_EQ(ItemData::GetGiftCoin(1), 200);
  struct Gifts {
    int level, one, two;
  };
  for (const Gifts& g : std::vector<Gifts>{{1, 1, 1}, {2, 2, 1}, {3, 0, 2}, {4, 1, 1}, {11, 1, 1}}) {
    EXPECT_EQ(ItemData::GetOneGift(g.level), g.one) << g.level;
    EXPECT_EQ(ItemData::GetTwoGift(g.level), g.two) << g.level;
  }
}

// Both amounts depend on how many skins are unlocked, and they stay the same from the seventh on.
// The list has 21 entries, so a row must not ask for more.
TEST(ItemDataTables, SkinPricesFollowTheUnlockedCount) {
  struct Case {
    int unlocked;
    double price, video;
  };
  for (const Case& c : std::vector<Case>{{1, 1500, 100},
                                         {4, 250000, 50000},
                                         {6, 1, 5000000},  // the sixth price is 1, as the table says
                                         {7, 100000000, 5000000},
                                         {8, 100000000, 5000000},
                                         {21, 100000000, 5000000}}) {
    std::vector<int> skins(21, 0);
    for (int i = 0; i < c.unlocked; ++i) skins[static_cast<size_t>(i)] = 1;
    EXPECT_EQ(ItemData::UnlockTime(skins), c.unlocked);
    EXPECT_DOUBLE_EQ(ItemData::UnLockCubeSprice(skins), c.price) << c.unlocked;
    EXPECT_DOUBLE_EQ(ItemData::AdCoin(skins), c.video) << c.unlocked;
  }
}

// With nothing locked the answer is -1, and with one locked skin the draw has a single possible
// result. The loop checks that unlocked ids stay out, not that both locked ones turn up.
TEST(ItemDataTables, RandomSkinIsAlwaysALockedOne) {
  engine::Random::Seed(3);
  std::vector<int> skins(21, 1);
  EXPECT_EQ(ItemData::GetCubeRandomId(skins), -1);
  skins[17] = 0;
  EXPECT_EQ(ItemData::GetCubeRandomId(skins), 17);
  skins[4] = 0;
  for (int i = 0; i < 50; ++i) {
    const int id = ItemData::GetCubeRandomId(skins);
    EXPECT_TRUE(id == 4 || id == 17) << id;
  }
}

// A band is not simply min to max: 3, 3 may reach down to 1, 1 to 5 stops at 3, and 0 to 9 starts
// at 4. Only the limits are checked, not that the draws reach them.
TEST(ItemDataTables, DrawnValuesStayInTheirBands) {
  engine::Random::Seed(11);
  struct Case {
    int min, max, lo, hi;  // exponents, inclusive
  };
  for (const Case& c : std::vector<Case>{{3, 3, 1, 3}, {1, 5, 1, 3}, {5, 8, 3, 6}, {2, 7, 2, 5}, {0, 9, 4, 8},
                                         {6, 11, 5, 8}, {2, 12, 2, 8}}) {
    for (int i = 0; i < 200; ++i) {
      const int e = ItemData::TwoGetItemNum(c.min, c.max);
      EXPECT_GE(e, c.lo) << c.min << "," << c.max;
      EXPECT_LE(e, c.hi) << c.min << "," << c.max;
    }
  }
}

}  // namespace
