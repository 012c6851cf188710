#include "game/modes/classic/ClassicExpectimax.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace game {

namespace {

constexpr ClassicBoard::Direction kDirections[] = {ClassicBoard::Left, ClassicBoard::Right, ClassicBoard::Up,
                                                   ClassicBoard::Down};

// One row's worth: room, pairs ready to merge, tiles that rise steadily towards one end, and a cost for
// big tiles so the search prefers boards that have merged them.
struct RowScores {
  std::array<float, 65536> value{};
  RowScores() {
    // A cell holds one of 16 levels: its powers are looked up, not computed for every row (a million
    // calls to pow were most of the program's time before main).
    std::array<double, 16> pow35{}, pow4{};
    for (int v = 0; v < 16; ++v) {
      pow35[v] = std::pow(v, 3.5);
      pow4[v] = std::pow(v, 4);
    }
    for (uint32_t r = 0; r < 65536; ++r) {
      int c[4];
      for (int k = 0; k < 4; ++k) c[k] = static_cast<int>((r >> (4 * k)) & 0xF);
      double empty = 0, merges = 0, sum = 0;
      int last = 0, run = 0;
      for (int k = 0; k < 4; ++k) {
        sum += pow35[c[k]];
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
        const double a = pow4[c[k]], b = pow4[c[k + 1]];
        if (a > b) towardsHigh += a - b;
        else towardsLow += b - a;
      }
      value[r] = static_cast<float>(200000.0 + 270.0 * empty + 700.0 * merges - 47.0 * std::min(towardsLow, towardsHigh) -
                                    11.0 * sum);
    }
  }
};

// Built during static initialisation, whose order between source files is not fixed, so no static
// initialiser elsewhere may run a search.
const RowScores kScores;

double RowsScore(uint64_t b) {
  return double(kScores.value[b & 0xFFFF]) + double(kScores.value[(b >> 16) & 0xFFFF]) +
         double(kScores.value[(b >> 32) & 0xFFFF]) + double(kScores.value[b >> 48]);
}

}  // namespace

ClassicExpectimax::ClassicExpectimax() : ClassicExpectimax(Settings{}) {}

ClassicExpectimax::ClassicExpectimax(Settings settings) : settings_(std::move(settings)) {}

// Transposing turns columns into rows, so one table scores all eight lines.
double ClassicExpectimax::Evaluate(uint64_t bits) { return RowsScore(bits) + RowsScore(ClassicBoard::Transpose(bits)); }

// Passes depth on unchanged; only ChanceNode lowers it, so one level of depth is a new tile plus
// the reply to it.
double ClassicExpectimax::MaxNode(uint64_t bits, int depth, double chance) {
  double best = 0;  // a lost board
  for (ClassicBoard::Direction d : kDirections) {
    const uint64_t next = ClassicBoard::MoveBits(bits, d);
    if (next != bits) best = std::max(best, ChanceNode(next, depth, chance));
  }
  return best;
}

bool ClassicExpectimax::OverTime() {
  // The clock is read on every 1024th check to keep the cost down. Once set, aborted_ stays set,
  // so the whole recursion unwinds quickly.
  if (!aborted_ && timed_ && (++checks_ & 1023) == 0 && std::chrono::steady_clock::now() > deadline_) aborted_ = true;
  return aborted_;
}

double ClassicExpectimax::ChanceNode(uint64_t bits, int depth, double chance) {
  if (OverTime()) return 0;
  if (depth <= 1 || chance < settings_.minChance) {
    ++evaluations_;
    return Evaluate(bits);
  }
  if (const Seen* s = FindSeen(bits); s && s->depth >= depth) return s->value;
  int empty = 0;
  double total = 0;
  for (int i = 0; i < ClassicBoard::kCells; ++i) {
    if ((bits >> (4 * i)) & 0xF) continue;
    ++empty;
  }
  const double each = chance / empty;
  for (int i = 0; i < ClassicBoard::kCells; ++i) {
    if ((bits >> (4 * i)) & 0xF) continue;
    for (const auto& [level, p] : settings_.spawns) {
      total += p * MaxNode(bits | (static_cast<uint64_t>(level) << (4 * i)), depth - 1, each * p);
    }
  }
  const double value = total / empty;
  Remember(bits, depth, value);
  return value;
}

namespace {
size_t SlotOf(uint64_t bits, size_t mask) { return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask; }
}  // namespace

const ClassicExpectimax::Seen* ClassicExpectimax::FindSeen(uint64_t bits) const {
  if (seen_.empty()) return nullptr;
  const size_t mask = seen_.size() - 1;
  for (size_t i = SlotOf(bits, mask);; i = (i + 1) & mask) {
    const Seen& s = seen_[i];
    if (s.generation != generation_) return nullptr;
    if (s.board == bits) return &s;
  }
}

void ClassicExpectimax::Remember(uint64_t bits, int depth, double value) {
  if ((seenCount_ + 1) * 2 > seen_.size()) {
    // Half full: twice the room, keeping this search's entries.
    std::vector<Seen> old = std::move(seen_);
    seen_.assign(std::max<size_t>(old.size() * 2, size_t{1} << 16), Seen{0, 0, generation_ - 1, 0});
    seenCount_ = 0;
    for (const Seen& s : old) {
      if (s.generation == generation_) Remember(s.board, s.depth, s.value);
    }
  }
  const size_t mask = seen_.size() - 1;
  for (size_t i = SlotOf(bits, mask);; i = (i + 1) & mask) {
    Seen& s = seen_[i];
    if (s.generation != generation_) {
      s = {bits, value, generation_, depth};
      ++seenCount_;
      return;
    }
    if (s.board == bits) {
      s.value = value;
      s.depth = depth;
      return;
    }
  }
}

void ClassicExpectimax::ForgetSeen() {
  seenCount_ = 0;
  if (++generation_ == 0) {
    // Once in four billion searches the counter comes round: slots of that old generation must not count.
    std::fill(seen_.begin(), seen_.end(), Seen{0, 0, 0, 0});
    generation_ = 1;
  }
}

std::optional<ClassicBoard::Direction> ClassicExpectimax::Search(uint64_t bits, int depth) {
  std::optional<ClassicBoard::Direction> best;
  // Starting below 0 lets a move be chosen even when each reply to it is lost and its value is 0.
  // On a tie the earlier direction in kDirections stays.
  double bestValue = -1;
  for (ClassicBoard::Direction d : kDirections) {
    const uint64_t next = ClassicBoard::MoveBits(bits, d);
    if (next == bits) continue;
    const double v = ChanceNode(next, depth, 1.0);
    if (v > bestValue) {
      bestValue = v;
      best = d;
    }
  }
  return best;
}

std::optional<ClassicBoard::Direction> ClassicExpectimax::Choose(const ClassicBoard& board) {
  evaluations_ = 0;
  lastDepth_ = 0;
  std::optional<ClassicBoard::Direction> best;
  if (board.IsPacked()) {
    using Clock = std::chrono::steady_clock;
    // The budget is the search's own: taken after nothing else is left to do before depth 1.
    ForgetSeen();
    const auto start = Clock::now();
    const bool timed = settings_.budgetMs > 0;
    timed_ = timed;
    aborted_ = false;
    deadline_ = start + std::chrono::microseconds(static_cast<int64_t>(settings_.budgetMs * 3000));
    double lastMs = 0;
    for (int depth = timed ? 1 : settings_.maxDepth; depth <= settings_.maxDepth; ++depth) {
      // The next depth costs several times the last one; start it only when it should fit.
      if (timed && depth > 1 && lastMs * 4 > settings_.budgetMs) break;
      ForgetSeen();
      const auto t0 = Clock::now();
      const auto found = Search(board.Bits(), depth);
      if (aborted_ && best) break;  // past three budgets: keep the last whole answer
      best = found;
      lastDepth_ = depth;
      lastMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      if (!best || (timed && std::chrono::duration<double, std::milli>(Clock::now() - start).count() > settings_.budgetMs)) {
        break;
      }
    }
  }
  if (best) return best;
  // Tiles past the packed word's reach (two 32 768 tiles and up): any move that changes the board.
  for (ClassicBoard::Direction d : kDirections) {
    ClassicBoard b = board;
    if (b.Move(d)) return d;
  }
  return std::nullopt;
}

}  // namespace game
