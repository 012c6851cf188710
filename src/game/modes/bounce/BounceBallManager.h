#pragma once

#include <vector>

#include "game/shell/Singleton2.h"

namespace game {

class Ball;

// The registry of live bounce balls: normal balls (the goal ball and the one on the launcher included)
// and jokers. Bombs are in neither list.
class BounceBallManager : public Singleton2<BounceBallManager> {
 public:
  std::vector<Ball*> cubeList;
  std::vector<Ball*> colorList;

  // A pooled "BounceBall" / "Bounce_Joker", listed; nullptr when the pool has none.
  Ball* Create();
  Ball* CreateColorBall();
  void AddCube(Ball* ball);
  void AddColorBall(Ball* ball);
  void RemoveCube(Ball* ball);
  void RemoveColorBall(Ball* ball);
  std::vector<Ball*>& GetCubeList() { return cubeList; }
  std::vector<Ball*>& GetColorBallList() { return colorList; }
  std::vector<Ball*> GetCubeInLevelList(int level) const;
  void CleanAllCube();
};

}  // namespace game
