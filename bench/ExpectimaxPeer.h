#pragma once

// The reference 2048 expectimax for the solver benchmarks, written here from that program's published
// design, not from its code: the whole board in one 64-bit word, rows moved and scored through 65 536-entry
// row tables (columns by transposing), a heuristic of empty cells (270), merges (700), monotonicity
// (power 4, weight 47) and a sum of tiles (power 3.5, weight 11) over a lost-board floor of 200 000, counted
// over rows and columns; chance nodes cut off below a 0.0001 chance of the line being played and cached
// by board with their depth; the search depth follows the board: max(3, distinct tiles − 2). This game
// draws a 4 half the time, so the chance node weighs 2 and 4 alike. It runs under the same time-budget
// driver as ours (deepening while the budget allows, capped by its depth rule).

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "game/modes/classic/ClassicBoard.h"

namespace bench_peer {

class ExpectimaxPeer {
 public:
  using Direction = game::ClassicBoard::Direction;

  // depthRule false: always maxDepth (for timing both searches at one depth).
  explicit ExpectimaxPeer(double budgetMs, int maxDepth = 8, bool depthRule = true)
      : budgetMs_(budgetMs), maxDepth_(maxDepth), depthRule_(depthRule) {}

  std::optional<Direction> Choose(uint64_t board) {
    using Clock = std::chrono::steady_clock;
    cache_.clear();
    const auto start = Clock::now();
    deadline_ = start + std::chrono::microseconds(static_cast<int64_t>(budgetMs_ * 3000));
    aborted_ = false;
    const int limit = depthRule_ ? std::min(maxDepth_, std::max(3, DistinctTiles(board) - 2)) : maxDepth_;
    std::optional<Direction> best;
    double lastMs = 0;
    for (int depth = budgetMs_ > 0 ? 1 : limit; depth <= limit; ++depth) {
      if (budgetMs_ > 0 && depth > 1 && lastMs * 4 > budgetMs_) break;
      const auto t0 = Clock::now();
      if (depth > 1) cache_.clear();
      const auto found = Root(board, depth);
      if (aborted_ && best) break;
      best = found;
      lastDepth_ = depth;
      lastMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      if (!best || (budgetMs_ > 0 && std::chrono::duration<double, std::milli>(Clock::now() - start).count() > budgetMs_)) {
        break;
      }
    }
    return best;
  }

  int lastDepth() const { return lastDepth_; }

  static uint64_t Move(uint64_t b, Direction d) {
    const Tables& t = T();
    switch (d) {
      case game::ClassicBoard::Left: return Rows(b, t.towardsLow);
      case game::ClassicBoard::Right: return Rows(b, t.towardsHigh);
      case game::ClassicBoard::Up: return Transpose(Rows(Transpose(b), t.towardsHigh));
      case game::ClassicBoard::Down: return Transpose(Rows(Transpose(b), t.towardsLow));
    }
    return b;
  }

 private:
  struct Tables {
    std::array<uint16_t, 65536> towardsLow{}, towardsHigh{};
    std::array<float, 65536> heuristic{};
    Tables() {
      for (uint32_t r = 0; r < 65536; ++r) {
        int line[4];
        for (int i = 0; i < 4; ++i) line[i] = static_cast<int>((r >> (4 * i)) & 0xF);
        towardsLow[r] = Slide(line, false);
        towardsHigh[r] = Slide(line, true);
        heuristic[r] = static_cast<float>(Heuristic(line));
      }
    }
    static uint16_t Slide(const int line[4], bool high) {
      int in[4], out[4] = {0, 0, 0, 0};
      for (int i = 0; i < 4; ++i) in[i] = high ? line[3 - i] : line[i];
      int n = 0;
      bool fresh = false;  // the last placed tile came from a merge this move
      for (int i = 0; i < 4; ++i) {
        if (!in[i]) continue;
        if (n > 0 && !fresh && out[n - 1] == in[i] && in[i] < 15) {
          ++out[n - 1];
          fresh = true;
        } else {
          out[n++] = in[i];
          fresh = false;
        }
      }
      uint16_t r = 0;
      for (int i = 0; i < 4; ++i) r = static_cast<uint16_t>(r | (out[high ? 3 - i : i] << (4 * i)));
      return r;
    }
    static double Heuristic(const int line[4]) {
      double sum = 0;
      int empty = 0, merges = 0, prev = 0, counter = 0;
      for (int i = 0; i < 4; ++i) {
        sum += std::pow(line[i], 3.5);
        if (line[i] == 0) {
          ++empty;
        } else {
          if (prev == line[i]) {
            ++counter;
          } else if (counter > 0) {
            merges += 1 + counter;
            counter = 0;
          }
          prev = line[i];
        }
      }
      if (counter > 0) merges += 1 + counter;
      double left = 0, right = 0;
      for (int i = 1; i < 4; ++i) {
        const double a = std::pow(line[i - 1], 4.0), b = std::pow(line[i], 4.0);
        if (a > b) left += a - b;
        else right += b - a;
      }
      return 200000.0 + 270.0 * empty + 700.0 * merges - 47.0 * std::min(left, right) - 11.0 * sum;
    }
  };
  static const Tables& T() {
    static const Tables t;
    return t;
  }
  static uint64_t Rows(uint64_t b, const std::array<uint16_t, 65536>& t) {
    uint64_t out = 0;
    for (int r = 0; r < 4; ++r) out |= static_cast<uint64_t>(t[(b >> (16 * r)) & 0xFFFF]) << (16 * r);
    return out;
  }
  static uint64_t Transpose(uint64_t x) {
    // Swap the off-diagonal nibbles of each 2 × 2 block, then the off-diagonal 2 × 2 blocks.
    uint64_t a1 = x & 0xF0F00F0FF0F00F0Full;
    uint64_t a2 = x & 0x0000F0F00000F0F0ull;
    uint64_t a3 = x & 0x0F0F00000F0F0000ull;
    uint64_t a = a1 | (a2 << 12) | (a3 >> 12);
    uint64_t b1 = a & 0xFF00FF0000FF00FFull;
    uint64_t b2 = a & 0x00FF00FF00000000ull;
    uint64_t b3 = a & 0x00000000FF00FF00ull;
    return b1 | (b2 >> 24) | (b3 << 24);
  }
  static double RowsHeuristic(uint64_t b) {
    const Tables& t = T();
    return t.heuristic[b & 0xFFFF] + t.heuristic[(b >> 16) & 0xFFFF] + t.heuristic[(b >> 32) & 0xFFFF] +
           t.heuristic[b >> 48];
  }
  static double Heuristic(uint64_t b) { return RowsHeuristic(b) + RowsHeuristic(Transpose(b)); }
  static int DistinctTiles(uint64_t b) {
    uint32_t seen = 0;
    for (int i = 0; i < 16; ++i) seen |= 1u << ((b >> (4 * i)) & 0xF);
    seen >>= 1;  // an empty cell is no tile
    int n = 0;
    for (; seen; seen &= seen - 1) ++n;
    return n;
  }

  bool OverTime() {
    if (!aborted_ && budgetMs_ > 0 && (++checks_ & 1023) == 0 && std::chrono::steady_clock::now() > deadline_) {
      aborted_ = true;
    }
    return aborted_;
  }

  double Chance(uint64_t b, int depth, double chance) {
    if (OverTime()) return 0;
    if (depth <= 1 || chance < 0.0001) return Heuristic(b);
    if (auto it = cache_.find(b); it != cache_.end() && it->second.depth >= depth) return it->second.value;
    int empty = 0;
    for (int i = 0; i < 16; ++i) empty += ((b >> (4 * i)) & 0xF) == 0;
    const double each = chance / empty;
    double total = 0;
    for (int i = 0; i < 16; ++i) {
      if ((b >> (4 * i)) & 0xF) continue;
      total += 0.5 * Max(b | (uint64_t{1} << (4 * i)), depth - 1, each * 0.5);
      total += 0.5 * Max(b | (uint64_t{2} << (4 * i)), depth - 1, each * 0.5);
    }
    const double value = total / empty;
    cache_[b] = {depth, value};
    return value;
  }

  double Max(uint64_t b, int depth, double chance) {
    double best = 0;
    for (int d = 0; d < 4; ++d) {
      const uint64_t next = Move(b, static_cast<Direction>(d));
      if (next != b) best = std::max(best, Chance(next, depth, chance));
    }
    return best;
  }

  std::optional<Direction> Root(uint64_t b, int depth) {
    std::optional<Direction> best;
    double bestValue = -1;
    for (int d = 0; d < 4; ++d) {
      const uint64_t next = Move(b, static_cast<Direction>(d));
      if (next == b) continue;
      const double v = Chance(next, depth, 1.0);
      if (v > bestValue) {
        bestValue = v;
        best = static_cast<Direction>(d);
      }
    }
    return best;
  }

  struct Entry {
    int depth;
    double value;
  };
  double budgetMs_;
  int maxDepth_;
  bool depthRule_;
  std::chrono::steady_clock::time_point deadline_{};
  bool aborted_ = false;
  uint32_t checks_ = 0;
  int lastDepth_ = 0;
  std::unordered_map<uint64_t, Entry> cache_;
};

}  // namespace bench_peer
