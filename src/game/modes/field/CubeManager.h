#pragma once

#include <vector>

#include "game/shell/Singleton2.h"

namespace game {

class Cube;

// The registry of the ordinary pieces in play (smoke and heavy balls are never listed).
class CubeManager : public Singleton2<CubeManager> {
 public:
  std::vector<Cube*> cubeList;

  // Spawns a "Ball" (ball mode) or "Cube" from the pool and lists it; nullptr when the pool has none.
  Cube* Create();
  void AddCube(Cube* enemy);
  void RemoveCube(Cube* enemy);
  std::vector<Cube*>& GetCubeList() { return cubeList; }
  std::vector<Cube*> GetCubeInLevelList(int level) const;
  void CleanAllCube() { cubeList.clear(); }
};

}  // namespace game
