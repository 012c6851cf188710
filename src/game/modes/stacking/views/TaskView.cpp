/*
 * Pays out a finished merge task and moves the player on to the next one. ShowView keeps the
 * amount in mReward, and either button sends coins through FlyCoins and then calls HideView.
 * HideView is more than a visual step, since it also advances the task.
 */
#include "game/modes/stacking/views/TaskView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/BoxTaskTipView.h"
#include "game/modes/stacking/views/CoinEffect.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/platform/android/AdControl.h"

namespace game {

namespace {

void FlyCoins(double amount, engine::Transform* from) {
  MergeMainGame* g = MergeMainGame::mThis;
  if (!g) return;
  CoinEffect* fx = g->mMainView ? g->mMainView->mCoinEffect : nullptr;
  if (fx) {
    fx->ShowEffect(static_cast<float>(amount), from ? from->position() : engine::Vec3(0));
  } else {
    // Without a coin effect the amount is added directly, so the reward is not lost.
    g->AddCoin(static_cast<float>(amount));
  }
}

}  // namespace

void TaskView::ShowView(double num) {
  mReward = num;
  if (mReceiveBtn) mReceiveBtn->SetActive(false);
  if (mCoinText) mCoinText->text = ItemData::ScoreToString(num);
  gameObject().SetActive(true);
  // Drops a timer left from an earlier showing, which would otherwise reveal the button before its
  // 2 seconds are up.
  CancelInvoke();
  Invoke([this] {
    if (mReceiveBtn) mReceiveBtn->SetActive(true);
  }, 2.0f);
}

void TaskView::ReceiveBtn() {
  FlyCoins(mReward, mCoinTra);
  HideView();
}

void TaskView::AdBtn() {
  AdControl::Instance().ShowRwAd("rw_box_video", [this] {
    FlyCoins(3 * mReward, mCoinTra);
    HideView();
  });
}

void TaskView::HideView() {
  CancelInvoke();
  gameObject().SetActive(false);
  MergeMainGame* g = MergeMainGame::mThis;
  if (!g || !g->mMergePlayerData) return;
  // Each call moves on by one task and resets its progress, so call this once per reward. The tip
  // is refreshed last, after both values are stored.
  g->mMergePlayerData->SetTaskid(g->mMergePlayerData->Taskid() + 1);
  g->mMergePlayerData->SetTaskcomplect(0);
  if (g->mMainView && g->mMainView->mBoxTaskTipView) g->mMainView->mBoxTaskTipView->RefreshView();
}

}  // namespace game
