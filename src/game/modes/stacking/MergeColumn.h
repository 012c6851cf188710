#pragma once

#include <optional>
#include <vector>

#include "game/modes/stacking/ItemType.h"

namespace game {

// The stacking column as numbers: which cubes stand where, which neighbours merge next and what each
// merge is worth. The controller keeps its cubes in step with it; tests and benchmarks use it alone.
class MergeColumn {
 public:
  static constexpr int kTopValue = 4096;  // never merges

  struct Cell {
    int num = 2;
    ItemStatus status = ItemStatus::Nomal;
  };
  // The indexes of one merge, bottom first; three is −1 for a pair.
  struct Merge {
    int one = -1, two = -1, three = -1;
  };
  // The cube a merge makes, and the score it earns before the level multiplies it.
  struct MergeResult {
    Cell made;
    float score = 0;
  };

  // The status a column cube takes: 2048 is always `One`, 4096 always `All`, others `One` when special.
  static ItemStatus StatusFor(int num, bool special);
  // The level after the third sub-stage: multiples of 5 are skipped.
  static int NextLevel(int level);
  // A restart goes back to the first level of the block of five.
  static int RestartLevel(int level);
  // The drop index on release from the chosen cube's centre and upper edge and the column's centres
  // (bottom first): −1 below the bottom limit; otherwise above the highest centre at or below it, or the
  // bottom when it is below them all.
  static int InsertIndex(float chooseCentre, float chooseUp, float bottomLimit, const std::vector<float>& centres);

  const std::vector<Cell>& cells() const { return cells_; }
  int size() const { return static_cast<int>(cells_.size()); }
  bool empty() const { return cells_.empty(); }
  const Cell& at(int i) const { return cells_[static_cast<size_t>(i)]; }

  void Clear() { cells_.clear(); }
  // A dropped cube: special again only by value.
  void Insert(int index, int num);
  void InsertCell(int index, Cell c);
  Cell RemoveAt(int index);

  // The lowest pair of equal neighbours below 4096, with a third equal cube above it when there is one.
  std::optional<Merge> FindMerge() const;
  // What merging m makes, without changing the column.
  MergeResult Evaluate(const Merge& m) const;
  // Removes the merged cubes and puts the new one at m.one.
  MergeResult Apply(const Merge& m);
  // Runs merges until none is left; returns how many ran.
  int Settle(float* scoreOut = nullptr);
  // True when two equal neighbours below 4096 stand anywhere (never after Settle).
  bool HasMergeLeft() const { return FindMerge().has_value(); }

  // log2 of the smallest value (the bottom's when lower, 3 for an empty column) and the largest value
  // seen, raising maxId.
  void MaxMin(int* maxId, int* minId) const;

 private:
  std::vector<Cell> cells_;
};

}  // namespace game
