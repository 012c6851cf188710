/*
 * Tracks the balls in play so that saving, pruning and the rest checks can walk them. The two
 * Create methods take a ball from the pool and list it, and Ball::Recycle removes it. The lists do
 * not own the balls.
 */
#include "game/modes/bounce/BounceBallManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/modes/bounce/Ball.h"
#include "game/shell/ObjectPool.h"

namespace game {

namespace {

Ball* SpawnBall(const char* name) {
  engine::GameObject* go = ObjectPool::Instance()->Spawn(name);
  Ball* b = go ? go->GetComponent<Ball>() : nullptr;
  if (!b) engine::Log::Warn(std::string("没有生成球 ") + name);
  return b;
}

// A null from a failed spawn is dropped quietly. A double entry would have the ball saved and
// pushed twice.
bool AddOnce(std::vector<Ball*>& list, Ball* ball) {
  if (!ball) return false;
  if (std::find(list.begin(), list.end(), ball) != list.end()) {
    engine::Log::Warn("重复添加");
    return false;
  }
  list.push_back(ball);
  return true;
}

void RemoveFrom(std::vector<Ball*>& list, Ball* ball) { list.erase(std::remove(list.begin(), list.end(), ball), list.end()); }

}  // namespace

Ball* BounceBallManager::Create() {
  Ball* b = SpawnBall("BounceBall");
  AddCube(b);
  return b;
}

Ball* BounceBallManager::CreateColorBall() {
  Ball* b = SpawnBall("Bounce_Joker");
  AddColorBall(b);
  return b;
}

void BounceBallManager::AddCube(Ball* ball) { AddOnce(cubeList, ball); }
void BounceBallManager::AddColorBall(Ball* ball) { AddOnce(colorList, ball); }
void BounceBallManager::RemoveCube(Ball* ball) { RemoveFrom(cubeList, ball); }
void BounceBallManager::RemoveColorBall(Ball* ball) { RemoveFrom(colorList, ball); }

std::vector<Ball*> BounceBallManager::GetCubeInLevelList(int level) const {
  std::vector<Ball*> out;
  for (Ball* b : cubeList) {
    if (b->levelNum <= level) out.push_back(b);
  }
  return out;
}

// Only forgets the balls; CleanAllBall returns them to the pool just before.
void BounceBallManager::CleanAllCube() {
  cubeList.clear();
  colorList.clear();
}

}  // namespace game
