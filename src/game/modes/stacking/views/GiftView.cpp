/*
 * Opens a gift box for a video and pays coins by level. ShowView resets the buttons, the ad
 * callback runs RewardAd, and the coins follow one second later, after the opening animation has
 * started.
 */
#include "game/modes/stacking/views/GiftView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/ViewAnimator.h"
#include "game/platform/android/AdControl.h"

namespace game {

void GiftView::ShowView() {
  isClick = false;
  gameObject().SetActive(true);
  if (mAdBtn) mAdBtn->SetActive(true);
  if (mHideBtn) mHideBtn->SetActive(false);
  if (mCoinText) mCoinText->gameObject().SetActive(false);
  if (mCloseBtn) mCloseBtn->SetActive(false);
  if (animator) animator->Play("Appear");
  CancelInvoke();
  Invoke([this] {
    // isClick keeps this button from appearing over a box that has been opened within the 1.5
    // seconds.
    if (!isClick && mHideBtn) mHideBtn->SetActive(true);
  }, 1.5f);
}

void GiftView::AdBtn() {
  AdControl::Instance().ShowRwAd("box_video", [this] { RewardAd(); });
}

void GiftView::RewardAd() {
  MergeMainGame* g = MergeMainGame::mThis;
  if (!g || !g->mMergePlayerData) return;
  isClick = true;
  if (animator) animator->Play("Open");
  if (mAdBtn) mAdBtn->SetActive(false);
  if (mHideBtn) mHideBtn->SetActive(false);
  const double coin = ItemData::GetGiftCoin(g->mMergePlayerData->Level());
  if (mCoinText) mCoinText->text = "+" + ItemData::ScoreToString(coin);
  // The amount is captured, so the sum paid is the sum written in the text. The close button
  // appears only after payment, because HideView cancels pending calls, this one included.
  Invoke([this, coin] {
    if (MergeMainGame* game = MergeMainGame::mThis) game->AddCoin(static_cast<float>(coin));
    if (mCoinText) mCoinText->gameObject().SetActive(true);
    if (mCloseBtn) mCloseBtn->SetActive(true);
  }, 1.0f);
}

void GiftView::HideView() {
  CancelInvoke();
  gameObject().SetActive(false);
}

}  // namespace game
