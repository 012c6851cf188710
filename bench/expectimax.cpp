// Whole games of the classic board played by the expectimax player, as the controller would deal them
// (two starting tiles, then one new tile of level 1 or 2 after every move that changed the board).
// Prints how often a game reaches 2048 and beyond, and the player's time per move.
// Usage: bench_expectimax [games=100] [budget_ms=3] [seed=1] [max_depth=8]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>

#include "game/modes/classic/ClassicBoard.h"
#include "game/modes/classic/ClassicExpectimax.h"

int main(int argc, char** argv) {
  const int games = argc > 1 ? std::atoi(argv[1]) : 100;
  game::ClassicExpectimax::Settings settings;
  if (argc > 2) settings.budgetMs = std::atof(argv[2]);
  if (argc > 4) settings.maxDepth = std::atoi(argv[4]);
  const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1u;
  game::ClassicExpectimax player(settings);
  std::mt19937 rng(seed);
  auto spawn = [&](game::ClassicBoard& b) {
    int x = 0, y = 0;
    if (b.EmptyCell(static_cast<int>(rng() % static_cast<unsigned>(b.EmptyCount())), &x, &y)) b.Set(x, y, 1 + static_cast<int>(rng() % 2));
  };
  std::map<int, int> best;  // max level → games
  int64_t moves = 0;
  double seconds = 0, worstMs = 0;
  std::map<int, int64_t> depths;
  for (int g = 0; g < games; ++g) {
    game::ClassicBoard b;
    spawn(b);
    spawn(b);
    while (true) {
      const auto t0 = std::chrono::steady_clock::now();
      const auto dir = player.Choose(b);
      const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      seconds += s;
      if (s * 1000 > worstMs) worstMs = s * 1000;
      if (!dir) break;
      ++depths[player.lastDepth()];
      ++moves;
      if (!b.Move(*dir)) break;
      spawn(b);
    }
    ++best[b.MaxLevel()];
    std::fprintf(stderr, "game %d: best tile %d\n", g + 1, 1 << b.MaxLevel());
  }
  int reached = 0;
  for (const auto& [level, n] : best) {
    if (level >= 11) reached += n;
  }
  std::printf("expectimax: %d games, budget %.1f ms\n", games, settings.budgetMs);
  std::printf("  reached 2048: %d of %d (%.0f %%)\n", reached, games, 100.0 * reached / games);
  for (const auto& [level, n] : best) std::printf("  best tile %6d: %d games\n", 1 << level, n);
  std::printf("  moves %lld, %.3f ms per move (worst %.1f ms)\n", static_cast<long long>(moves),
              moves ? seconds * 1000 / double(moves) : 0.0, worstMs);
  for (const auto& [d, n] : depths) std::printf("  depth %d: %lld moves\n", d, static_cast<long long>(n));
  return 0;
}
