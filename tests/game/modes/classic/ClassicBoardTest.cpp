#include "game/modes/classic/ClassicBoard.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/modes/classic/ClassicExpectimax.h"
#include "ClassicBoards.h"

namespace {

using classic_test::IsBoardPlusOneNewTile;
using classic_test::LevelOf;

using game::ClassicBoard;
using Line = std::array<int, 4>;  // shown numbers (2, 4, 8 …), 0 = empty; [0] is the edge tiles move towards


int NumberOf(int level) { return level == 0 ? 0 : 1 << level; }

// Cell k of lane `lane` when the board is seen from the edge that direction moves towards.
void CellOf(int dir, int lane, int k, int* x, int* y) {
  switch (dir) {
    case ClassicBoard::Left: *x = k, *y = lane; break;
    case ClassicBoard::Right: *x = 3 - k, *y = lane; break;
    case ClassicBoard::Up: *x = lane, *y = 3 - k; break;
    default: *x = lane, *y = k; break;
  }
}

void PutLine(ClassicBoard& b, int dir, int lane, const Line& line) {
  for (int k = 0; k < 4; ++k) {
    int x, y;
    CellOf(dir, lane, k, &x, &y);
    b.Set(x, y, LevelOf(line[k]));
  }
}

Line GetLine(const ClassicBoard& b, int dir, int lane) {
  Line out{};
  for (int k = 0; k < 4; ++k) {
    int x, y;
    CellOf(dir, lane, k, &x, &y);
    out[k] = NumberOf(b.Get(x, y));
  }
  return out;
}

struct MoveCase {
  Line before, after;
};

const MoveCase kMoveCases[] = {
    {{2, 2, 2, 0}, {4, 2, 0, 0}},
    {{2, 2, 2, 2}, {4, 4, 0, 0}},
    {{4, 2, 2, 0}, {4, 4, 0, 0}},  // never 8 in one move
    {{0, 0, 0, 2}, {2, 0, 0, 0}},
    {{0, 2, 0, 2}, {4, 0, 0, 0}},
    {{2, 0, 0, 2}, {4, 0, 0, 0}},
    {{2, 4, 8, 16}, {2, 4, 8, 16}},
    {{4, 4, 8, 8}, {8, 16, 0, 0}},
    {{8, 4, 4, 0}, {8, 8, 0, 0}},
    {{2, 2, 4, 4}, {4, 8, 0, 0}},
    {{0, 4, 2, 2}, {4, 4, 0, 0}},
    {{2, 0, 2, 4}, {4, 4, 0, 0}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}},
};

std::string Show(const Line& l) {
  std::string s = "[";
  for (int v : l) s += (v ? std::to_string(v) : "_") + " ";
  return s + "]";
}

TEST(ClassicBoard, RowsMoveAlikeInAllFourDirections) {
  engine::World::ResetForTests();
  for (int dir = 0; dir < 4; ++dir) {
    for (const MoveCase& c : kMoveCases) {
      // The same line in every lane at once, so lanes cannot disturb each other either.
      ClassicBoard b;
      for (int lane = 0; lane < 4; ++lane) PutLine(b, dir, lane, c.before);
      const bool moved = b.Move(ClassicBoard::Direction(dir));
      for (int lane = 0; lane < 4; ++lane) {
        EXPECT_EQ(GetLine(b, dir, lane), c.after) << "dir " << dir << " lane " << lane << " " << Show(c.before);
      }
      EXPECT_EQ(moved, c.before != c.after) << "dir " << dir << " " << Show(c.before);
    }
  }
}

TEST(ClassicBoard, StepsReplayTheMoveInSweepOrder) {
  engine::World::ResetForTests();
  // Row y = 0: [2, 2, 2, _]. Left sweeps x = 0 … 3: x = 1 merges into x = 0, x = 2 slides to x = 1.
  ClassicBoard b;
  PutLine(b, ClassicBoard::Left, 0, {2, 2, 2, 0});
  std::vector<ClassicBoard::Step> steps;
  ASSERT_TRUE(b.Move(ClassicBoard::Left, &steps));
  const std::vector<ClassicBoard::Step> expected = {{1, 0, 0, 0, true}, {2, 0, 1, 0, false}};
  EXPECT_EQ(steps, expected);

  // Column x = 2 moving up sweeps y = 3 … 0: [_ , 2, 2, 4] from the top → the 2 at y = 1 merges into y = 2.
  ClassicBoard c;
  c.Set(2, 2, 1);
  c.Set(2, 1, 1);
  c.Set(2, 0, 2);
  steps.clear();
  ASSERT_TRUE(c.Move(ClassicBoard::Up, &steps));
  const std::vector<ClassicBoard::Step> up = {{2, 2, 2, 3, false}, {2, 1, 2, 3, true}, {2, 0, 2, 2, false}};
  EXPECT_EQ(steps, up);
  EXPECT_EQ(c.Get(2, 3), 2);
  EXPECT_EQ(c.Get(2, 2), 2);
}

TEST(ClassicBoard, MergingTileTakesNoSecondMergeAndUnknownDirectionMovesNothing) {
  engine::World::ResetForTests();
  ClassicBoard b;
  PutLine(b, ClassicBoard::Left, 0, {2, 2, 0, 0});
  b.SetMerging(0, 0, true);
  EXPECT_FALSE(b.Move(ClassicBoard::Left));
  EXPECT_EQ(GetLine(b, ClassicBoard::Left, 0), (Line{2, 2, 0, 0}));
  EXPECT_TRUE(b.Move(ClassicBoard::Left));  // the flag held for one move only
  EXPECT_EQ(GetLine(b, ClassicBoard::Left, 0), (Line{4, 0, 0, 0}));
  const ClassicBoard before = b;
  EXPECT_FALSE(b.Move(ClassicBoard::Direction(4)));
  EXPECT_FALSE(b.Move(ClassicBoard::Direction(-1)));
  EXPECT_EQ(b, before);
}

struct LostCase {
  const char* name;
  std::array<int, 16> rowsTopDown;  // numbers, y = 3 first
  bool lost;
};

const LostCase kLostCases[] = {
    {"chequered full board", {2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 2}, true},
    {"equal pair side by side", {2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 2, 8}, false},
    {"equal pair one above the other", {2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 8, 4, 4, 2, 8, 2}, false},
    {"pair at the far corner", {2, 4, 2, 8, 4, 2, 4, 8, 2, 4, 2, 4, 4, 2, 4, 2}, false},
    {"one empty cell", {2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 0}, false},
    {"equal tiles only across the edge", {2, 4, 8, 2, 16, 32, 64, 128, 2, 4, 8, 2, 16, 32, 64, 128}, true},
};

TEST(ClassicBoard, LostOnlyWhenFullWithoutEqualNeighbours) {
  engine::World::ResetForTests();
  for (const LostCase& c : kLostCases) {
    ClassicBoard b;
    for (int i = 0; i < 16; ++i) b.Set(i % 4, 3 - i / 4, LevelOf(c.rowsTopDown[i]));
    EXPECT_EQ(b.IsLost(), c.lost) << c.name;
  }
}

TEST(ClassicBoard, EmptyCellsCountYOuterXInner) {
  engine::World::ResetForTests();
  ClassicBoard b;
  for (int i = 0; i < 16; ++i) b.Set(i % 4, i / 4, 1);
  b.Set(3, 0, 0);
  b.Set(0, 2, 0);
  ASSERT_EQ(b.EmptyCount(), 2);
  int x = -1, y = -1;
  ASSERT_TRUE(b.EmptyCell(0, &x, &y));
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 0);
  ASSERT_TRUE(b.EmptyCell(1, &x, &y));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 2);
  EXPECT_FALSE(b.EmptyCell(2, &x, &y));
}

// The packed move and the cell-by-cell move (the one that reports steps) agree on every board, including
// boards that hold 32 768 tiles and more, where the packed word runs out of room.
TEST(ClassicBoard, PackedMoveAgreesWithTheCellByCellMove) {
  engine::World::ResetForTests();
  std::mt19937 rng(12345);
  for (int round = 0; round < 20000; ++round) {
    ClassicBoard b;
    const int top = round % 4 == 0 ? 17 : 6;  // a quarter of the boards reach past 15
    for (int i = 0; i < 16; ++i) {
      if (rng() % 3 != 0) b.Set(i % 4, i / 4, static_cast<int>(rng() % top) + (round % 4 == 0 ? 10 : 0));
    }
    for (int dir = 0; dir < 4; ++dir) {
      ClassicBoard fast = b, cells = b;
      std::vector<ClassicBoard::Step> steps;
      const bool movedFast = fast.Move(ClassicBoard::Direction(dir));
      const bool movedCells = cells.Move(ClassicBoard::Direction(dir), &steps);
      ASSERT_EQ(fast, cells) << "round " << round << " dir " << dir;
      ASSERT_EQ(movedFast, movedCells) << "round " << round << " dir " << dir;
      ASSERT_EQ(movedCells, !steps.empty());
      for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) ASSERT_EQ(fast.Get(x, y), cells.Get(x, y));
      }
    }
  }
  // Two 32 768 tiles still make 65 536, and it is kept.
  ClassicBoard b;
  PutLine(b, ClassicBoard::Left, 2, {32768, 32768, 0, 2});
  ASSERT_TRUE(b.Move(ClassicBoard::Left));
  EXPECT_EQ(GetLine(b, ClassicBoard::Left, 2), (Line{65536, 2, 0, 0}));
  EXPECT_EQ(b.MaxLevel(), 16);
  EXPECT_EQ(b.EmptyCount(), 14);
}

// The heuristic's row score, written out the long way: room, runs ready to merge, monotony and the cost
// of big tiles, each power taken of the cell itself.
double ReferenceRowScore(uint16_t row) {
  int c[4];
  for (int k = 0; k < 4; ++k) c[k] = (row >> (4 * k)) & 0xF;
  double empty = 0, merges = 0, sum = 0;
  int last = 0, run = 0;
  for (int k = 0; k < 4; ++k) {
    sum += std::pow(c[k], 3.5);
    if (c[k] == 0) {
      ++empty;
      continue;
    }
    if (c[k] == last) {
      ++run;
    } else {
      if (run > 0) merges += 1 + run;
      run = 0;
    }
    last = c[k];
  }
  if (run > 0) merges += 1 + run;
  double towardsLow = 0, towardsHigh = 0;
  for (int k = 0; k < 3; ++k) {
    const double a = std::pow(c[k], 4), b = std::pow(c[k + 1], 4);
    if (a > b) towardsHigh += a - b;
    else towardsLow += b - a;
  }
  return static_cast<float>(200000.0 + 270.0 * empty + 700.0 * merges - 47.0 * std::min(towardsLow, towardsHigh) -
                            11.0 * sum);
}

double ReferenceScore(uint64_t bits) {
  double total = 0;
  for (uint64_t b : {bits, ClassicBoard::Transpose(bits)}) {
    for (int r = 0; r < 4; ++r) total += ReferenceRowScore(static_cast<uint16_t>(b >> (16 * r)));
  }
  return total;
}

TEST(ClassicExpectimax, ScoresEveryBoardAsTheHeuristicSays) {
  std::mt19937_64 rng(28);
  std::vector<uint64_t> boards = {0, 0x1111111111111111ull, 0xFFFFFFFFFFFFFFFFull, 0x0123456789ABCDEFull,
                                  0xFEDCBA9876543210ull, 0x000F00F00F00F000ull};
  for (int i = 0; i < 2000; ++i) boards.push_back(rng());
  for (uint64_t b : boards) {
    SCOPED_TRACE(b);
    EXPECT_EQ(game::ClassicExpectimax::Evaluate(b), ReferenceScore(b));
  }
}

}  // namespace

