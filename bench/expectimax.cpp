// Whole games of the classic board, our expectimax player against the reference expectimax
// (ExpectimaxPeer.h), dealt as the controller deals them: two starting tiles, then after every move that
// changed the board one new tile on an empty cell, a 2 or a 4 alike. Game g of a run is seeded seed + g
// for both players, and the two play it one after the other, so machine drift falls on both.
// Prints one line per game and player, then a table: games, budget, how often 2048 … 16384 was reached,
// mean score and time per move.
// Usage: bench_expectimax [games=100] [budget_ms=3] [seed=1] [max_depth=8] [who=both|ours|peer]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "ExpectimaxPeer.h"
#include "game/modes/classic/ClassicBoard.h"
#include "game/modes/classic/ClassicExpectimax.h"

namespace {

struct Result {
  int maxLevel = 0;
  int64_t score = 0;
  int64_t moves = 0;
  double seconds = 0;
};

// The score is every merge's new tile: each tile of level l ≥ 2 stands for (l − 1) · 2^l of merges,
// less the 4s that were dealt rather than made.
int64_t Score(const game::ClassicBoard& b, int64_t foursDealt) {
  int64_t s = 0;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int l = b.Get(x, y);
      if (l >= 2) s += int64_t(l - 1) << l;
    }
  }
  return s - 4 * foursDealt;
}

template <class Choose>
Result Play(unsigned seed, Choose&& choose) {
  std::mt19937 rng(seed);
  int64_t fours = 0;
  auto spawn = [&](game::ClassicBoard& b) {
    int x = 0, y = 0;
    if (!b.EmptyCell(static_cast<int>(rng() % static_cast<unsigned>(b.EmptyCount())), &x, &y)) return;
    const int level = 1 + static_cast<int>(rng() % 2);
    fours += level == 2;
    b.Set(x, y, level);
  };
  game::ClassicBoard b;
  spawn(b);
  spawn(b);
  Result r;
  while (true) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::optional<game::ClassicBoard::Direction> dir = choose(b);
    r.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!dir || !b.Move(*dir)) break;
    ++r.moves;
    spawn(b);
  }
  r.maxLevel = b.MaxLevel();
  r.score = Score(b, fours);
  return r;
}

// The peer moves the packed word itself; on every board it must agree with the game's own rule.
bool PeerMovesAsTheGame() {
  std::mt19937_64 rng(99);
  for (int i = 0; i < 200000; ++i) {
    uint64_t bits = rng() & rng();  // sparse enough for merges and slides
    bits &= 0x7777777777777777ull;  // no level 15, which the packed word does not merge
    for (int d = 0; d < 4; ++d) {
      const auto dir = static_cast<game::ClassicBoard::Direction>(d);
      if (bench_peer::ExpectimaxPeer::Move(bits, dir) != game::ClassicBoard::MoveBits(bits, dir)) return false;
    }
  }
  return true;
}

struct Totals {
  int games = 0;
  int reached[4] = {0, 0, 0, 0};  // 2048, 4096, 8192, 16384
  double score = 0;
  int64_t moves = 0;
  double seconds = 0;
  void Add(const Result& r) {
    ++games;
    for (int k = 0; k < 4; ++k) reached[k] += r.maxLevel >= 11 + k;
    score += double(r.score);
    moves += r.moves;
    seconds += r.seconds;
  }
  void Print(const char* who, double budget) const {
    auto pct = [this](int n) { return games ? 100.0 * n / games : 0.0; };
    std::printf("%-5s %5d %6.1f ms %6.1f %% %6.1f %% %6.1f %% %6.1f %% %10.0f %8.3f ms\n", who, games, budget,
                pct(reached[0]), pct(reached[1]), pct(reached[2]), pct(reached[3]), games ? score / games : 0.0,
                moves ? seconds * 1000 / double(moves) : 0.0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 100;
  game::ClassicExpectimax::Settings settings;
  if (argc > 2) settings.budgetMs = std::atof(argv[2]);
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u;
  if (argc > 4) settings.maxDepth = std::atoi(argv[4]);
  const std::string who = argc > 5 ? argv[5] : "both";
  if (!PeerMovesAsTheGame()) {
    std::fprintf(stderr, "the reference player's move differs from the game's\n");
    return 1;
  }
  game::ClassicExpectimax ours(settings);
  bench_peer::ExpectimaxPeer peer(settings.budgetMs, settings.maxDepth);
  Totals totalOurs, totalPeer;
  for (int g = 0; g < games; ++g) {
    const unsigned s = seed + static_cast<unsigned>(g);
    auto runOurs = [&] {
      const Result r = Play(s, [&](const game::ClassicBoard& b) { return ours.Choose(b); });
      totalOurs.Add(r);
      std::printf("game seed %u ours tile %d score %lld moves %lld ms %.3f\n", s, 1 << r.maxLevel,
                  static_cast<long long>(r.score), static_cast<long long>(r.moves), r.seconds * 1000);
    };
    auto runPeer = [&] {
      const Result r = Play(s, [&](const game::ClassicBoard& b) -> std::optional<game::ClassicBoard::Direction> {
        if (b.IsPacked()) {
          if (auto d = peer.Choose(b.Bits())) return d;
        }
        for (int d = 0; d < 4; ++d) {  // past the packed word: any move that changes the board
          game::ClassicBoard c = b;
          if (c.Move(static_cast<game::ClassicBoard::Direction>(d))) return static_cast<game::ClassicBoard::Direction>(d);
        }
        return std::nullopt;
      });
      totalPeer.Add(r);
      std::printf("game seed %u peer tile %d score %lld moves %lld ms %.3f\n", s, 1 << r.maxLevel,
                  static_cast<long long>(r.score), static_cast<long long>(r.moves), r.seconds * 1000);
    };
    // Alternate who goes first, so neither always meets the machine's quieter moments.
    const bool oursFirst = g % 2 == 0;
    if (who != "peer" && oursFirst) runOurs();
    if (who != "ours") runPeer();
    if (who != "peer" && !oursFirst) runOurs();
    std::fflush(stdout);
  }
  std::printf("who   games budget     2048     4096     8192    16384  mean score  per move\n");
  if (who != "peer") totalOurs.Print("ours", settings.budgetMs);
  if (who != "ours") totalPeer.Print("peer", settings.budgetMs);
  return 0;
}
