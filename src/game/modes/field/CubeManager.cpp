/*
 * Hands out pieces from the pool and keeps the list that other code walks to find them. Create
 * picks the prefab by game type and passes the piece to AddCube, which refuses a pointer already
 * listed, so one RemoveCube is enough to drop it. The list holds plain pointers and owns nothing:
 * removing a piece here does not send it back to the pool.
 */
#include "game/modes/field/CubeManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Cube.h"
#include "game/shell/ObjectPool.h"

namespace game {

Cube* CubeManager::Create() {
  const bool ballMode = BattleManager::Instance()->gameType == GameType::Ball;
  engine::GameObject* go = ObjectPool::Instance()->Spawn(ballMode ? "Ball" : "Cube");
  if (!go) {
    engine::Log::Warn("没有生成棋子");
    return nullptr;
  }
  Cube* c = go->GetComponent<Cube>();
  if (!c) {
    engine::Log::Warn("棋子上没有Cube");
    // Returned at once, because no caller ever gets a pointer through which to give it back.
    ObjectPool::Instance()->Unspawn(go);
    return nullptr;
  }
  AddCube(c);
  return c;
}

void CubeManager::AddCube(Cube* enemy) {
  if (std::find(cubeList.begin(), cubeList.end(), enemy) != cubeList.end()) {
    engine::Log::Info("重复添加");
    return;
  }
  cubeList.push_back(enemy);
}

void CubeManager::RemoveCube(Cube* enemy) {
  auto it = std::find(cubeList.begin(), cubeList.end(), enemy);
  if (it == cubeList.end()) {
    engine::Log::Info("删除失败");
    return;
  }
  cubeList.erase(it);
}

// Level itself counts: 3 yields pieces of levels 1, 2 and 3. The result is a separate vector, so
// adding to or removing from cubeList does not disturb a loop over it.
std::vector<Cube*> CubeManager::GetCubeInLevelList(int level) const {
  std::vector<Cube*> out;
  for (Cube* c : cubeList) {
    if (c->levelNum <= level) out.push_back(c);
  }
  return out;
}

}  // namespace game
