#include "game/modes/stacking/views/WinView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/views/ShopView.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/UiSounds.h"

namespace game {

using engine::Vec3;

namespace {

std::string LevelName(int n) { return engine::Tr("day.prefix") + std::to_string(n) + engine::Tr("stack.level_suffix"); }

}  // namespace

void WinView::ShowView() {
  MergeMainGame* g = MergeMainGame::mThis;
  if (!g || !g->mMergePlayerData) return;
  UiSounds::Play("Music/CheckPoint");
  level = g->mMergePlayerData->Level();
  AdControl::Instance().ShowBanner();
  AdControl::Instance().ShowIntAd("level_win");
  AdControl::Instance().ShowMessageAdWithDP("msg", nullptr, 0, 0);
  hasReward = false;
  gameObject().SetActive(true);
  if (mAdBtn) mAdBtn->SetActive(true);
  if (mWinEffect) mWinEffect->SetActive(true);
  if (mNextBtn) mNextBtn->SetActive(false);
  for (engine::GameObject* c : mCoinEffect) c->SetActive(false);
  CancelInvoke();
  Invoke([this] {
    if (!hasReward && mNextBtn) mNextBtn->SetActive(true);
  }, 2.0f);

  ShopView* shop = g->mMainView ? g->mMainView->mShopView : nullptr;
  const int scene = level / 5 + 1;
  engine::Sprite* lockSprite = shop ? ShopView::SpriteAt(shop->m_SceneLockSprites, scene) : nullptr;
  if (level >= 125) {
    if (mALLLock) mALLLock->SetActive(false);
    if (mSceneTip) mSceneTip->gameObject().SetActive(false);
  } else if (level % 5 == 4) {
    if (mALLLock) mALLLock->SetActive(true);
    if (mSceneTip) {
      mSceneTipPos = mSceneTip->localPosition();
      mSceneTip->gameObject().SetActive(true);
    }
    if (mSceneLevel) mSceneLevel->text = LevelName(level / 5 * 5 + 5);
    if (mSceneTop) mSceneTop->SetActive(false);
    if (mSceneImage) mSceneImage->sprite = shop ? ShopView::SpriteAt(shop->m_SceneSprites, scene) : nullptr;
    if (mSceneBgImage) mSceneBgImage->sprite = lockSprite;
    SceneEffect();
    ChangeBg();
  } else {
    if (mALLLock) mALLLock->SetActive(true);
    if (mSceneTip) mSceneTip->gameObject().SetActive(true);
    if (mSceneTop) mSceneTop->SetActive(true);
    if (mSceneImage) mSceneImage->sprite = lockSprite;
    if (mSceneBgImage) mSceneBgImage->sprite = lockSprite;
    if (mSceneLevel) mSceneLevel->text = LevelName(level / 5 * 5 + 5);
  }
  for (size_t i = 0; i < m_ItemList.size(); ++i) {
    if (engine::Transform* bg = m_ItemList[i]->transform().Find("m_GetBg")) {
      bg->gameObject().SetActive(static_cast<int>(i) < level % 5);
    }
  }
  for (size_t i = 0; i < mLevelList.size(); ++i) {
    if (mLevelList[i]) mLevelList[i]->text = LevelName(level / 5 * 5 + static_cast<int>(i) + 1);
  }
  mRewardNum = ItemData::WinCoin(level);
  if (m_RewardText) m_RewardText->text = "+" + ItemData::ScoreToString(mRewardNum);
}

void WinView::SceneEffect() {
  if (!mSceneTip) return;
  engine::Transform& t = *mSceneTip;
  engine::Tweens::Kill(&t.gameObject());
  const Vec3 home = mSceneTipPos;
  auto seq = engine::Tweens::NewSequence();
  // Append waits for the previous step and Join runs beside it. The tip grows while moving to the
  // centre, swings, then shrinks while moving home, in 1 + 0.2 + 2 + 0.2 + 1 = 4.4 seconds.
  seq->Append(engine::Tweens::Scale(t, 3.0f, 1.0f));
  seq->Join(engine::Tweens::LocalMove(t, Vec3(0, 0, 0), 1.0f));
  seq->Append(engine::Tweens::Rotate(t, Vec3(0, 0, -20), 0.2f));
  // Five yoyo passes are an odd number, so the swing ends at 20 degrees and the next step turns it
  // back to 0.
  seq->Append(engine::Tweens::Rotate(t, Vec3(0, 0, 20), 0.4f)->SetLoops(5, engine::LoopType::Yoyo));
  seq->Append(engine::Tweens::Rotate(t, Vec3(0, 0, 0), 0.2f));
  seq->Append(engine::Tweens::Scale(t, 1.0f, 1.0f));
  seq->Join(engine::Tweens::LocalMove(t, home, 1.0f));
  // Ties the sequence to the object, so that Kill on that object finds it at the next start.
  seq->SetTarget(&t.gameObject());
}

void WinView::ChangeBg() {
  MergeMainGame* g = MergeMainGame::mThis;
  if (!g || !g->mMergePlayerData) return;
  // Level 9 selects scene 2, and the cap keeps the id within the last scene. It is stored before
  // RefreshSceneLayout, which reads it for the mark and the scroll.
  g->mMergePlayerData->SetScenesdkinid(std::min(level / 5 + 1, ItemData::kSceneCount - 1));
  if (g->mMainView) {
    g->mMainView->RefreshBg();
    if (g->mMainView->mShopView) g->mMainView->mShopView->RefreshSceneLayout();
  }
}

void WinView::NextBtn() {
  // Both buttons go at once, because the payment comes only after the flight and a second press
  // would restart it.
  if (mNextBtn) mNextBtn->SetActive(false);
  if (mAdBtn) mAdBtn->SetActive(false);
  CoinEffect(1);
  if (MergeMainGame* g = MergeMainGame::mThis) g->CheckGift();
}

void WinView::AdBtn() {
  hasReward = true;
  if (mNextBtn) mNextBtn->SetActive(false);
  if (mAdBtn) mAdBtn->SetActive(false);
  CoinEffect(3);
}

void WinView::CoinEffect(int num) {
  landed = 0;
  const int count = static_cast<int>(mCoinEffect.size());
  // num multiplies the reward: 100 coins with num 3 pay 300.
  auto pay = [this, num] {
    HideView();
    if (MergeMainGame* g = MergeMainGame::mThis) g->AddCoin(static_cast<float>(mRewardNum * num));
  };
  // With no coin objects no landing would ever trigger the payment, so it is made at once.
  if (count == 0) {
    pay();
    return;
  }
  for (int i = 0; i < count; ++i) {
    engine::GameObject* c = mCoinEffect[static_cast<size_t>(i)];
    // Also stops a previous flight, whose landings would otherwise add to the count just reset.
    engine::Tweens::Kill(c);
    c->transform().SetLocalPosition({0, 0, 0});
    const Vec3 offset(static_cast<float>(engine::Random::Range(-100, 100)), static_cast<float>(engine::Random::Range(-100, 100)), 0);
    auto seq = engine::Tweens::NewSequence();
    // Coins start 0.1 seconds apart and fly for 1.5, so the last of ten lands after 0.9 + 1.5 =
    // 2.4 seconds.
    seq->AppendInterval(0.1f * static_cast<float>(i));
    seq->AppendCallback([c] { c->SetActive(true); });
    seq->Append(engine::Tweens::LocalMove(c->transform(), offset, 0.5f));
    // A world position, unlike the local scatter before it, and read now, not when the flight
    // starts.
    seq->Append(engine::Tweens::Move(c->transform(), mCoinTarget ? mCoinTarget->position() : Vec3(0, 600, 0), 1.0f));
    seq->AppendCallback([this, c, count, pay] {
      c->SetActive(false);
      // Only the last landing pays, so the reward is added once however many coins fly.
      if (++landed == count) pay();
    });
    seq->SetTarget(c);
  }
}

void WinView::HideView() {
  AdControl::Instance().HideMessageAd();
  CancelInvoke();
  if (mWinEffect) mWinEffect->SetActive(false);
  gameObject().SetActive(false);
}

}  // namespace game
