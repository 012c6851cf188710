#pragma once

// Board helpers shared by the classic mode's tests.
#include "game/modes/classic/ClassicBoard.h"

namespace classic_test {

// The level of a shown number: 2 is level 1, 4 level 2; 0 (empty) stays 0.
inline int LevelOf(int number) {
  int level = 0;
  for (; number > 1; number /= 2) ++level;
  return level;
}

// The board after a move plus exactly one new tile of level 1 or 2 on a cell the move left empty.
inline bool IsBoardPlusOneNewTile(const game::ClassicBoard& moved, const game::ClassicBoard& after) {
  int added = 0;
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) {
      if (moved.Get(x, y) == after.Get(x, y)) continue;
      if (moved.Get(x, y) != 0 || after.Get(x, y) < 1 || after.Get(x, y) > 2) return false;
      ++added;
    }
  }
  return added == 1;
}

}  // namespace classic_test
