#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace game {

// The classic 4 × 4 board as plain numbers, so the move rule can be tested, timed and searched without tiles.
// Cells are [x, y] with x to the right and y upwards; a cell holds a tile level (1 shows 2) or 0 (empty).
//
// The board is one 64-bit word, a 4-bit cell per tile (cell [x, y] in bits 16y + 4x … +3), moved through
// two 65 536-entry row tables; columns go through the same tables by transposition. Levels from 16 on
// (65 536 and above, only reachable after victory) keep their fifth bit in a 16-bit plane beside the
// word; such boards, and boards with merging tiles, take the cell-by-cell path.
class ClassicBoard {
 public:
  static constexpr int kWidth = 4;
  static constexpr int kHeight = 4;
  static constexpr int kCells = kWidth * kHeight;
  static constexpr int kMaxLevel = 31;

  // Swipe directions, as the controller numbers them.
  enum Direction : int { Left = 0, Right = 1, Up = 2, Down = 3 };

  // One tile's part of a move: it goes from one cell to another, either sliding into an empty cell or
  // merging into the tile that sits there. Steps come in sweep order, so replaying them one by one on a
  // table of tiles reproduces the move.
  struct Step {
    int fromX = 0, fromY = 0, toX = 0, toY = 0;
    bool merge = false;
    bool operator==(const Step&) const = default;
  };

  static bool IsScope(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

  int Get(int x, int y) const { return IsScope(x, y) ? LevelAt(Index(x, y)) : 0; }
  // Levels outside 0 … kMaxLevel are held at the nearest end.
  void Set(int x, int y, int level);
  void Clear() {
    bits_ = 0;
    high_ = 0;
    merging_ = 0;
  }
  // A tile that is already merging takes part in no other merge during the next move.
  void SetMerging(int x, int y, bool merging) {
    if (!IsScope(x, y)) return;
    const uint16_t bit = static_cast<uint16_t>(1u << Index(x, y));
    merging_ = merging ? (merging_ | bit) : (merging_ & ~bit);
  }

  // Slides every tile towards one edge; equal tiles that meet merge once. A merged tile holds its new
  // level at once. Returns whether anything moved. Any other direction moves nothing. The steps are
  // worked out only when asked for.
  bool Move(Direction dir, std::vector<Step>* steps = nullptr) {
    if (dir < Left || dir > Down) return false;
    if (steps || merging_ || high_ || HasFifteen(bits_)) return MoveByCells(dir, steps);
    const uint64_t before = bits_;
    bits_ = MoveBits(bits_, dir);
    return bits_ != before;
  }

  // Empty cells, y outer and x inner, as the spawn draws among them.
  int EmptyCount() const;
  // The index-th empty cell in that order; false when there are fewer.
  bool EmptyCell(int index, int* x, int* y) const;
  // Full, and no tile has an equal neighbour to its right, left, above or below.
  bool IsLost() const;
  int MaxLevel() const;

  // The packed word, for searches that move millions of boards. Only meaningful while no level is above 15.
  uint64_t Bits() const { return bits_; }
  bool IsPacked() const { return high_ == 0; }
  static ClassicBoard FromBits(uint64_t bits) {
    ClassicBoard b;
    b.bits_ = bits;
    return b;
  }
  // The packed move alone: the word after moving, equal to `bits` when nothing moves. Two 32 768 tiles
  // (level 15) do not merge here; a caller that may meet them uses Move.
  static uint64_t MoveBits(uint64_t bits, Direction dir) {
    switch (dir) {
      case Left: return MoveRows(bits, kRowsLow);
      case Right: return MoveRows(bits, kRowsHigh);
      case Up: return Transpose(MoveRows(Transpose(bits), kRowsHigh));
      case Down: return Transpose(MoveRows(Transpose(bits), kRowsLow));
    }
    return bits;
  }
  // Rows become columns: the cell in nibble 4y + x goes to nibble 4x + y.
  static uint64_t Transpose(uint64_t x) {
    uint64_t t = (x ^ (x >> 12)) & 0x0000F0F00000F0F0ull;  // within each 2 × 2 block
    x ^= t ^ (t << 12);
    t = (x ^ (x >> 24)) & 0x00000000FF00FF00ull;  // the off-diagonal blocks
    return x ^ t ^ (t << 24);
  }

  bool operator==(const ClassicBoard& o) const { return bits_ == o.bits_ && high_ == o.high_; }

 private:
  static int Index(int x, int y) { return y * kWidth + x; }
  int LevelAt(int i) const { return static_cast<int>((bits_ >> (4 * i)) & 0xF) | (((high_ >> i) & 1) << 4); }
  using RowTable = std::array<uint16_t, 65536>;
  // Each row moved towards nibble 0 (left, or down once transposed) and towards nibble 3.
  static const RowTable kRowsLow, kRowsHigh;
  static uint64_t MoveRows(uint64_t b, const RowTable& t) {
    return static_cast<uint64_t>(t[b & 0xFFFF]) | (static_cast<uint64_t>(t[(b >> 16) & 0xFFFF]) << 16) |
           (static_cast<uint64_t>(t[(b >> 32) & 0xFFFF]) << 32) | (static_cast<uint64_t>(t[b >> 48]) << 48);
  }
  // Some cell holds 15, whose merge the packed word cannot hold.
  static bool HasFifteen(uint64_t b) { return (b & (b >> 1) & (b >> 2) & (b >> 3) & 0x1111111111111111ull) != 0; }
  // The cell-by-cell rule, for merging tiles, wide levels and the controller's steps.
  bool MoveByCells(Direction dir, std::vector<Step>* steps);

  uint64_t bits_ = 0;
  uint16_t high_ = 0;     // bit i: cell i's level is 16 or more
  uint16_t merging_ = 0;  // bit i: cell i merges already
};

}  // namespace game
