#pragma once

#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "game/modes/classic/ClassicBoard.h"
#include "game/shell/Singleton2.h"

namespace game {

class ClassicCube;

// The classic board: which tile sits in each cell, indexed [x][y].
class ClassicCubeManager : public Singleton2<ClassicCubeManager> {
 public:
  using Table = std::array<std::array<engine::Ref<ClassicCube>, ClassicBoard::kHeight>, ClassicBoard::kWidth>;

  // A new empty board (the tile objects are not touched).
  void Init() { cubeList = Table{}; }
  // A tile from the pool, stored at [x, y] when that cell is on the board; nullptr when the pool has none.
  ClassicCube* Create(int x, int y);
  void RemoveCube(int x, int y);
  bool IsScope(int x, int y) const {
    return x >= 0 && x < static_cast<int>(cubeList.size()) && y >= 0 && y < static_cast<int>(cubeList[0].size());
  }
  ClassicCube* Get(int x, int y) const { return IsScope(x, y) ? cubeList[x][y].Get() : nullptr; }
  void Set(int x, int y, ClassicCube* cube);
  // Tiles whose level is strictly below level, y outer and x inner.
  std::vector<ClassicCube*> GetCubeInLevelList(int level) const;
  // Empties every cell without touching the objects.
  void CleanAllCube() { Init(); }
  // Gives every tile on the board back to the pool, then empties the cells.
  void RecycleAll();
  Table& CubeList() { return cubeList; }

  Table cubeList{};
};

}  // namespace game
