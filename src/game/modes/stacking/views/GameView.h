#pragma once

#include <functional>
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

// The play view: level, score bar, keys, gift markers and the buttons around the column.
class GameView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(GameView)
  std::vector<engine::Sprite*> m_keyType;  // [0] missing, [1] collected
  engine::Transform* mDeathLine = nullptr;
  engine::Text* mScoreText = nullptr;
  engine::Text* mCLevel = nullptr;
  engine::Text* mUpLevel = nullptr;
  engine::Image* mLevelSlider = nullptr;
  std::vector<engine::Image*> mOneGift;
  std::vector<engine::Image*> mTwoGift;
  std::vector<engine::Image*> mAllKey;
  engine::Transform* mEffectParent = nullptr;
  std::function<engine::GameObject*(engine::Transform*)> mSanJiaoEffect;
  engine::Transform* mGuild1 = nullptr;
  engine::Transform* mAddKeyTip = nullptr;
  engine::Transform* mModeNotice = nullptr;  // names the mode a 4096 has just opened
  std::vector<engine::Vec3> mGiftPosition;

  void Start() override;
  void RefreshLevelView();
  void RefreshSliderView(float sl);
  void InitGiftView(int one, int two);
  void RefreshAllKey(int num);
  void ShowKeyTip();
  // The main screens are hidden while this mode runs, so its unlock is told here.
  void ShowModeOpened();
  void KeyAnimation(int key, int num);
  void CheckKey();
  void BackBtnClick();
  void ShopBtnClick();
  void LotteryBtnClick();
  void BoxBtnClick();
  void ReStartBtn();
  void ShowBoomEffect(float pos);
  void RefreshTaskView();
  void ShowGuildOne(float spos, float epos);
  void HideGuildOne();
};

}  // namespace game
