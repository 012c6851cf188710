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

// The level-won pop-up: the block of five levels, the coin reward, and the next scene's tip.
class WinView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(WinView)
  std::vector<engine::GameObject*> m_ItemList;  // each with its child "m_GetBg"
  std::vector<engine::Text*> mLevelList;
  std::vector<engine::GameObject*> mCoinEffect;
  engine::Text* m_RewardText = nullptr;
  engine::GameObject* mNextBtn = nullptr;
  engine::GameObject* mAdBtn = nullptr;
  engine::Transform* mSceneTip = nullptr;
  engine::GameObject* mSceneTop = nullptr;
  engine::Image* mSceneImage = nullptr;
  engine::Image* mSceneBgImage = nullptr;
  engine::Text* mSceneLevel = nullptr;
  engine::GameObject* mWinEffect = nullptr;
  engine::GameObject* mALLLock = nullptr;
  engine::Transform* mCoinTarget = nullptr;  // where the coins fly: the coin counter
  double mRewardNum = 0;
  engine::Vec3 mSceneTipPos{0, 0, 0};
  bool hasReward = false;

  void ShowView();
  void AdBtn();
  void NextBtn();
  void CoinEffect(int num);
  void SceneEffect();
  void ChangeBg();
  void HideView();

 private:
  int level = 1;
  int landed = 0;
};

}  // namespace game
