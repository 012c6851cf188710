#pragma once

#include <array>
#include <vector>

namespace game {

// The classic 4 × 4 board as plain numbers, so the move rule can be tested and timed without tiles.
// Cells are [x, y] with x to the right and y upwards; a cell holds a tile level (1 shows 2) or 0 (empty).
class ClassicBoard {
 public:
  static constexpr int kWidth = 4;
  static constexpr int kHeight = 4;
  static constexpr int kCells = kWidth * kHeight;

  // Swipe directions, as the controller numbers them.
  enum Direction { Left = 0, Right = 1, Up = 2, Down = 3 };

  // One tile's part of a move: it goes from one cell to another, either sliding into an empty cell or
  // merging into the tile that sits there. Steps come in sweep order, so replaying them one by one on a
  // table of tiles reproduces the move.
  struct Step {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    bool merge = false;
    bool operator==(const Step&) const = default;
  };

  static bool IsScope(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

  int Get(int x, int y) const { return IsScope(x, y) ? cells_[Index(x, y)] : 0; }
  void Set(int x, int y, int level) {
    if (IsScope(x, y)) cells_[Index(x, y)] = level;
  }
  void Clear() { cells_.fill(0); }
  // A tile that is already merging takes part in no other merge during the next move.
  void SetMerging(int x, int y, bool merging) {
    if (IsScope(x, y)) merging_[Index(x, y)] = merging;
  }

  // Slides every tile towards one edge; equal tiles that meet merge once. A merged tile holds its new
  // level at once. Returns whether anything moved. Any other direction moves nothing.
  bool Move(int dirType, std::vector<Step>* steps = nullptr);

  // Empty cells, y outer and x inner, as the spawn draws among them.
  int EmptyCount() const;
  // The index-th empty cell in that order; false when there are fewer.
  bool EmptyCell(int index, int* x, int* y) const;
  // Full, and no tile has an equal neighbour to its right, left, above or below.
  bool IsLost() const;
  int MaxLevel() const;

  bool operator==(const ClassicBoard& o) const { return cells_ == o.cells_; }

 private:
  static int Index(int x, int y) { return y * kWidth + x; }
  // One row or column, its cells listed from the edge the tiles move towards; true when anything moved.
  bool MoveLane(const std::array<int, 4>& lane, std::vector<Step>* steps);

  std::array<int, kCells> cells_{};
  std::array<bool, kCells> merging_{};
};

}  // namespace game
