#include "game/modes/classic/ClassicBoard.h"

#include <algorithm>

namespace game {

namespace {

// For each direction, the four lanes of cell indices (y * 4 + x) in sweep order: [0] is the edge the
// tiles move towards, so a tile at lane position k probes k − 1, k − 2, … 0.
constexpr std::array<std::array<std::array<int, 4>, 4>, 4> kLanes = [] {
  std::array<std::array<std::array<int, 4>, 4>, 4> lanes{};
  for (int lane = 0; lane < 4; ++lane) {
    for (int k = 0; k < 4; ++k) {
      lanes[ClassicBoard::Left][lane][k] = lane * 4 + k;         // row y = lane, x = 0 … 3
      lanes[ClassicBoard::Right][lane][k] = lane * 4 + (3 - k);  // x = 3 … 0
      lanes[ClassicBoard::Up][lane][k] = (3 - k) * 4 + lane;     // column x = lane, y = 3 … 0
      lanes[ClassicBoard::Down][lane][k] = k * 4 + lane;         // y = 0 … 3
    }
  }
  return lanes;
}();

}  // namespace

bool ClassicBoard::MoveLane(const std::array<int, 4>& lane, std::vector<Step>* steps) {
  bool moved = false;
  for (int k = 1; k < 4; ++k) {
    const int from = lane[k];
    const int level = cells_[from];
    if (level == 0) continue;
    int empty = -1;
    int j = k - 1;
    for (; j >= 0 && cells_[lane[j]] == 0; --j) empty = lane[j];
    int to = -1;
    bool merge = false;
    if (j >= 0 && cells_[lane[j]] == level && !merging_[lane[j]]) {
      to = lane[j];
      merge = true;
      cells_[to] = level + 1;
      merging_[to] = true;
    } else if (empty >= 0) {
      to = empty;
      cells_[to] = level;
      merging_[to] = merging_[from];
    } else {
      continue;
    }
    cells_[from] = 0;
    merging_[from] = false;
    moved = true;
    if (steps) steps->push_back({from % kWidth, from / kWidth, to % kWidth, to / kWidth, merge});
  }
  return moved;
}

bool ClassicBoard::Move(int dirType, std::vector<Step>* steps) {
  if (dirType < 0 || dirType > 3) return false;
  bool moved = false;
  for (const auto& lane : kLanes[dirType]) moved |= MoveLane(lane, steps);
  // Merges land before the next move, so the flags only hold within one.
  merging_.fill(false);
  return moved;
}

int ClassicBoard::EmptyCount() const {
  return static_cast<int>(std::count(cells_.begin(), cells_.end(), 0));
}

bool ClassicBoard::EmptyCell(int index, int* x, int* y) const {
  for (int i = 0; i < kCells; ++i) {
    if (cells_[i] != 0) continue;
    if (index-- == 0) {
      *x = i % kWidth;
      *y = i / kWidth;
      return true;
    }
  }
  return false;
}

bool ClassicBoard::IsLost() const {
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const int level = cells_[Index(x, y)];
      if (level == 0) return false;
      // Right and above cover every pair once; left and below are the same pairs seen from the other side.
      if (x + 1 < kWidth && cells_[Index(x + 1, y)] == level) return false;
      if (y + 1 < kHeight && cells_[Index(x, y + 1)] == level) return false;
    }
  }
  return true;
}

int ClassicBoard::MaxLevel() const { return *std::max_element(cells_.begin(), cells_.end()); }

}  // namespace game
