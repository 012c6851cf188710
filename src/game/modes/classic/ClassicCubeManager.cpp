/*
 * Keeps the table of which tile sits in which cell and draws the tiles from the object pool.
 * Create fills a cell but leaves level and position to the caller, RemoveCube and Set change only
 * the table, and RecycleAll also returns the objects.
 */
#include "game/modes/classic/ClassicCubeManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/modes/classic/ClassicCube.h"
#include "game/shell/ObjectPool.h"

namespace game {

ClassicCube* ClassicCubeManager::Create(int x, int y) {
  engine::GameObject* go = ObjectPool::Instance()->Spawn("ClassicCube");
  if (!go) {
    engine::Log::Warn("没有找到ClassicCube");
    return nullptr;
  }
  auto* cube = go->GetComponent<ClassicCube>();
  if (!cube) {
    engine::Log::Warn("ClassicCube没有ClassicCube组件");
    // The object is already spawned, so it goes back rather than staying out with no owner.
    ObjectPool::Instance()->Unspawn(go);
    return nullptr;
  }
  // Off the board the tile is still returned but stored nowhere, so RecycleAll will not find it.
  if (IsScope(x, y)) cubeList[x][y] = cube;
  return cube;
}

void ClassicCubeManager::RemoveCube(int x, int y) {
  if (!IsScope(x, y)) {
    engine::Log::Info("删除失败");
    return;
  }
  cubeList[x][y] = nullptr;
}

void ClassicCubeManager::Set(int x, int y, ClassicCube* cube) {
  if (IsScope(x, y)) cubeList[x][y] = cube;
}

// A tile still merging counts with its old level: two level 2 tiles becoming a 3 are listed for
// level 3 until the merge lands.
std::vector<ClassicCube*> ClassicCubeManager::GetCubeInLevelList(int level) const {
  std::vector<ClassicCube*> out;
  for (int y = 0; y < static_cast<int>(cubeList[0].size()); ++y) {
    for (int x = 0; x < static_cast<int>(cubeList.size()); ++x) {
      ClassicCube* c = cubeList[x][y].Get();
      if (c && c->levelNum < level) out.push_back(c);
    }
  }
  return out;
}

void ClassicCubeManager::RecycleAll() {
  for (auto& column : cubeList) {
    for (auto& cell : column) {
      ClassicCube* c = cell.Get();
      if (!c) continue;
      // A tile still merging has left its partner off the board; it goes too.
      if (ClassicCube* partner = c->targetCube.Get()) partner->Recycle();
      // Comes after the partner, because OnUnspawn clears targetCube.
      c->Recycle();
    }
  }
  Init();
}

}  // namespace game
