#include "game/modes/stacking/views/FailView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/UiSounds.h"

namespace game {

bool FailView::IsShown() const { return gameObject().activeSelf(); }

void FailView::ShowView() {
  AdControl::Instance().ShowMessageAdWithDP("msg", nullptr, -1, -1);
  gameObject().SetActive(true);
  UiSounds::Play("Music/Failed");
  if (mReviveGo) mReviveGo->SetActive(true);
  if (mContinueBtn) mContinueBtn->SetActive(false);
  if (mNoBtn) mNoBtn->SetActive(false);
  CancelInvoke();
  Invoke([this] {
    if (mNoBtn && mReviveGo && mReviveGo->activeSelf()) mNoBtn->SetActive(true);
  }, 2.0f);
  if (mTime) {
    engine::Tweens::Kill(mTime);
    mTime->fillAmount = 1;
    engine::UITweens::FillAmount(*mTime, 0, reviveTime)->SetEase(engine::Ease::Linear);
  }
  Invoke([this] { ShowContinueBtn(); }, reviveTime);
}

void FailView::ReviveBtn() {
  AdControl::Instance().ShowRwAd("fh_video", [this] {
    // Otherwise the countdown would still run out and swap the buttons after the revive.
    CancelInvoke();
    AdControl::Instance().HideMessageAd();
    gameObject().SetActive(false);
    if (MergeMainGame* g = MergeMainGame::mThis) g->ReviveGame();
  });
}

void FailView::NoBtn() {
  ShowContinueBtn();
  if (MergeMainGame* g = MergeMainGame::mThis) g->CheckGift();
}

void FailView::ShowContinueBtn() {
  // After a refusal this drops the rest of the countdown, including the delayed appearance of the
  // refusal button.
  CancelInvoke();
  if (mTime) engine::Tweens::Kill(mTime);
  if (mReviveGo) mReviveGo->SetActive(false);
  if (mNoBtn) mNoBtn->SetActive(false);
  if (mContinueBtn) mContinueBtn->SetActive(true);
}

void FailView::ContinueBtn() {
  CancelInvoke();
  AdControl::Instance().HideMessageAd();
  gameObject().SetActive(false);
  if (MergeMainGame* g = MergeMainGame::mThis) {
    g->ReStart();
    g->CheckGift();
  }
}

}  // namespace game
