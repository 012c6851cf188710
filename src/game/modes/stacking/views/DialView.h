/*
 * Holds the scene objects of a prize wheel and the outcome of its latest spin. The spin writes id,
 * and the prize panel, the payout and the claim all read it later, so it must not change between
 * them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class SpriteRenderer;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

// The lucky dial: a video spins it; it wins coins or a 2048 / 4096 cube.
class DialView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(DialView)
  float tempAngle = 0;
  // Last sector won, 1 to 6: 1 and 4 are cubes, the rest coins.
  int id = 1;
  std::vector<engine::Text*> mRewardsText;
  engine::GameObject* mBegin = nullptr;
  engine::GameObject* mNo = nullptr;
  engine::Transform* mCenterBG = nullptr;
  engine::Transform* mDial = nullptr;
  engine::GameObject* Bg0 = nullptr;
  engine::GameObject* Bg1 = nullptr;
  engine::GameObject* Bg2 = nullptr;
  engine::GameObject* mGet = nullptr;
  engine::Transform* mCoin = nullptr;
  engine::GameObject* mGetButton = nullptr;
  engine::GameObject* mCoinGo = nullptr;
  engine::GameObject* m4096Go = nullptr;
  engine::GameObject* m2048Go = nullptr;
  engine::Text* mCoinText = nullptr;
  // Seconds from the claim until the wheel returns; GetCoin rewrites it, with 0 for a cube and 1.5
  // for coins.
  float mTime = 1.5f;

  // The sector an angle in [−360, 0] wins.
  static int SectorOf(float angle);

  void ShowView();
  void HideView();
  void RefreshLotteryView();
  void OnDialTurn();
  void StartPlay();
  void StartPlay(float angle);
  void GetView();
  void GetCoin();
  void Reward(engine::Transform* t);

 private:
  void ShowCloseLater(float seconds);
};

}  // namespace game
