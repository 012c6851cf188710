/*
 * Gives the stacking mode one place through which its views reach each other. Code gets the
 * MainView from MergeMainGame::mThis and follows a pointer from there: a tapped shop item finds
 * mShopView this way, and TaskView finds mCoinEffect. Calls also come back in, as when the shop
 * stores a new scene and then asks for RefreshBg. The pointers start as null, so test one before
 * following it.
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

class GameView;
class CoinView;
class WinView;
class FailView;
class ShopView;
class DialView;
class TaskView;
class CoinEffect;
class GiftView;
class ComboView;
class BoxTaskTipView;
class GuildView;
class TreasureChest;

// Links the stacking mode's views and shows the figures every view shares.
class MainView : public engine::Component {
 public:
  NM_COMPONENT_CLONE(MainView)
  GameView* mGameView = nullptr;
  CoinView* mCoinView = nullptr;
  WinView* mWinView = nullptr;
  FailView* mFailView = nullptr;
  ShopView* mShopView = nullptr;
  DialView* mDialView = nullptr;
  TaskView* mTaskView = nullptr;
  CoinEffect* mCoinEffect = nullptr;
  GiftView* mGiftView = nullptr;
  ComboView* mComboView = nullptr;
  BoxTaskTipView* mBoxTaskTipView = nullptr;
  GuildView* mGuildView = nullptr;
  engine::SpriteRenderer* mBg = nullptr;
  TreasureChest* mTreasureChest = nullptr;  // the chest room, opened from the play view

  void RefreshScore(float score);
  void RefreshScoreSlider(int min, float minsl);
  void RefreshCoinText();
  void RefreshBg();
};

}  // namespace game
