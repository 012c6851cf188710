#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/modes/classic/ClassicBoard.h"

namespace game {

// A player for the classic board: expectimax over the packed board, the player's moves against the
// new tile's cell and level, with a row-table estimate of how good a board is at the leaves. Depth grows
// one level at a time while the time budget allows, so a move costs a few milliseconds in an optimised
// build; with no budget the search goes to maxDepth every time, which makes a seeded game repeatable.
class ClassicExpectimax {
 public:
  struct Settings {
    // The new tile's levels and their chances; the controller draws 1 and 2 alike.
    std::vector<std::pair<int, double>> spawns{{1, 0.5}, {2, 0.5}};
    double budgetMs = 3.0;  // 0: always search to maxDepth
    int maxDepth = 8;
    // Lines of play less likely than this are judged by the estimate instead of searched further.
    double minChance = 0.0001;
  };

  ClassicExpectimax();
  explicit ClassicExpectimax(Settings settings);

  // The move that keeps the board best on average; none when no move changes the board.
  std::optional<ClassicBoard::Direction> Choose(const ClassicBoard& board);

  // The depth the last Choose searched to, and the boards it judged.
  int lastDepth() const { return lastDepth_; }
  int64_t lastEvaluations() const { return evaluations_; }

  // The estimate for one packed board: larger is better; always above zero, the value of a lost board.
  static double Evaluate(uint64_t bits);

 private:
  double MaxNode(uint64_t bits, int depth, double chance);
  double ChanceNode(uint64_t bits, int depth, double chance);
  std::optional<ClassicBoard::Direction> Search(uint64_t bits, int depth);

  // A deeper search that runs far past the budget is dropped for the last finished depth's answer.
  bool OverTime();

  Settings settings_;
  std::chrono::steady_clock::time_point deadline_{};
  bool timed_ = false;
  bool aborted_ = false;
  uint32_t checks_ = 0;
  // Chance nodes already judged in this search: board → (depth, value). Open addressing, emptied by
  // moving to a new generation, so starting a search costs nothing however much the last one stored.
  struct Seen {
    uint64_t board;
    double value;
    uint32_t generation;
    int32_t depth;
  };
  const Seen* FindSeen(uint64_t bits) const;
  void Remember(uint64_t bits, int depth, double value);
  void ForgetSeen();
  std::vector<Seen> seen_;
  size_t seenCount_ = 0;
  uint32_t generation_ = 0;
  int lastDepth_ = 0;
  int64_t evaluations_ = 0;
};

}  // namespace game
