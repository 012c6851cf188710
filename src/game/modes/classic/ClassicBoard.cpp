#include "game/modes/classic/ClassicBoard.h"

#include <algorithm>
#include <array>
#include <bit>

namespace game {

namespace {

constexpr uint64_t kLowNibbleBits = 0x1111111111111111ull;

// One row moved towards nibble 0, as the move rule slides and merges it. Level 15 is the widest a nibble
// holds, so two of them stay apart here; Move sends such boards the cell-by-cell way.
uint16_t MoveRowTowardsLow(uint16_t row) {
  std::array<int, 4> in{}, out{};
  for (int k = 0; k < 4; ++k) in[k] = (row >> (4 * k)) & 0xF;
  int n = 0;
  bool lastMerged = true;  // nothing to merge with yet
  for (int k = 0; k < 4; ++k) {
    if (in[k] == 0) continue;
    if (!lastMerged && out[n - 1] == in[k] && in[k] < 15) {
      ++out[n - 1];
      lastMerged = true;
    } else {
      out[n++] = in[k];
      lastMerged = false;
    }
  }
  uint16_t r = 0;
  for (int k = 0; k < 4; ++k) r = static_cast<uint16_t>(r | (out[k] << (4 * k)));
  return r;
}

uint16_t ReverseRow(uint16_t row) {
  return static_cast<uint16_t>(((row & 0xF) << 12) | ((row & 0xF0) << 4) | ((row >> 4) & 0xF0) | (row >> 12));
}

std::array<uint16_t, 65536> MakeRowTable(bool towardsHigh) {
  std::array<uint16_t, 65536> t{};
  for (uint32_t r = 0; r < 65536; ++r) {
    const auto row = static_cast<uint16_t>(r);
    t[r] = towardsHigh ? ReverseRow(MoveRowTowardsLow(ReverseRow(row))) : MoveRowTowardsLow(row);
  }
  return t;
}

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

const ClassicBoard::RowTable ClassicBoard::kRowsLow = MakeRowTable(false);
const ClassicBoard::RowTable ClassicBoard::kRowsHigh = MakeRowTable(true);

void ClassicBoard::Set(int x, int y, int level) {
  if (!IsScope(x, y)) return;
  level = std::clamp(level, 0, kMaxLevel);
  const int i = Index(x, y);
  bits_ = (bits_ & ~(0xFull << (4 * i))) | (static_cast<uint64_t>(level & 0xF) << (4 * i));
  const uint16_t bit = static_cast<uint16_t>(1u << i);
  high_ = level >= 16 ? (high_ | bit) : (high_ & ~bit);
}

bool ClassicBoard::MoveByCells(Direction dir, std::vector<Step>* steps) {
  std::array<int, kCells> cells{};
  std::array<bool, kCells> merging{};
  for (int i = 0; i < kCells; ++i) {
    cells[i] = LevelAt(i);
    merging[i] = (merging_ >> i) & 1;
  }
  bool moved = false;
  for (const auto& lane : kLanes[dir]) {
    for (int k = 1; k < 4; ++k) {
      const int from = lane[k];
      const int level = cells[from];
      if (level == 0) continue;
      int empty = -1;
      int j = k - 1;
      for (; j >= 0 && cells[lane[j]] == 0; --j) empty = lane[j];
      int to = -1;
      bool merge = false;
      if (j >= 0 && cells[lane[j]] == level && !merging[lane[j]] && level < kMaxLevel) {
        to = lane[j];
        merge = true;
        cells[to] = level + 1;
        merging[to] = true;
      } else if (empty >= 0) {
        to = empty;
        cells[to] = level;
        merging[to] = merging[from];
      } else {
        continue;
      }
      cells[from] = 0;
      merging[from] = false;
      moved = true;
      if (steps) steps->push_back({from % kWidth, from / kWidth, to % kWidth, to / kWidth, merge});
    }
  }
  for (int i = 0; i < kCells; ++i) Set(i % kWidth, i / kWidth, cells[i]);
  // Merges land before the next move, so the flags only hold within one.
  merging_ = 0;
  return moved;
}

int ClassicBoard::EmptyCount() const {
  if (high_ == 0) {
    const uint64_t occupied = (bits_ | (bits_ >> 1) | (bits_ >> 2) | (bits_ >> 3)) & kLowNibbleBits;
    return kCells - std::popcount(occupied);
  }
  int n = 0;
  for (int i = 0; i < kCells; ++i) n += LevelAt(i) == 0;
  return n;
}

bool ClassicBoard::EmptyCell(int index, int* x, int* y) const {
  for (int i = 0; i < kCells; ++i) {
    if (LevelAt(i) != 0) continue;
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
      const int level = LevelAt(Index(x, y));
      if (level == 0) return false;
      // Right and above cover every pair once; left and below are the same pairs seen from the other side.
      if (x + 1 < kWidth && LevelAt(Index(x + 1, y)) == level) return false;
      if (y + 1 < kHeight && LevelAt(Index(x, y + 1)) == level) return false;
    }
  }
  return true;
}

int ClassicBoard::MaxLevel() const {
  int best = 0;
  for (int i = 0; i < kCells; ++i) best = std::max(best, LevelAt(i));
  return best;
}

}  // namespace game
