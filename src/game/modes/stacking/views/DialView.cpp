#include "game/modes/stacking/views/DialView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/CoinEffect.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/SetShown.h"
#include "game/shell/UiSounds.h"

namespace game {

using engine::Vec3;

namespace {

// Without a running game or player data, prizes are figured for level 1.
int Level() {
  MergeMainGame* g = MergeMainGame::mThis;
  return g && g->mMergePlayerData ? g->mMergePlayerData->Level() : 1;
}

// Coin sectors 2, 3, 5, 6 pay coin prizes 0, 1, 2, 3; −1 for the cube sectors.
int PrizeOf(int sector) {
  switch (sector) {
    case 2: return 0;
    case 3: return 1;
    case 5: return 2;
    case 6: return 3;
    default: return -1;
  }
}

}  // namespace

int DialView::SectorOf(float a) {
  // Sector 1 straddles zero, with 30 degrees on either side; the others span 60 and include their
  // lower end, so −90 gives 2 and −90.5 gives 3. Further round, 6 comes before 5.
  if (a < -330 || (a > -30 && a <= 0)) return 1;
  if (a >= -90 && a < -30) return 2;
  if (a >= -150 && a < -90) return 3;
  if (a >= -210 && a < -150) return 4;
  if (a >= -270 && a < -210) return 6;
  if (a >= -330 && a < -270) return 5;
  return 0;  // exactly −30 lies in no sector: the last sector won stays
}

void DialView::ShowCloseLater(float seconds) {
  CancelInvoke("close");
  SetShown(mNo, false);
  // Bound to a name so that this call alone can be cancelled, leaving other delayed calls running.
  BindMethod("close", [this] { SetShown(mNo, true); });
  Invoke("close", seconds);
}

void DialView::ShowView() {
  // Also drops the delayed switch-off from HideView, so a dial reopened within 0.7 seconds doesn't
  // vanish.
  CancelInvoke();
  gameObject().SetActive(true);
  for (engine::Transform* t : {mDial, mBegin ? &mBegin->transform() : nullptr}) {
    if (!t) continue;
    engine::Tweens::Kill(&t->gameObject());
    t->SetLocalScale(Vec3(0));
    engine::Tweens::Scale(*t, 1.0f, 1.0f)->SetEase(engine::Ease::OutBack);
  }
  ShowCloseLater(2);
  RefreshLotteryView();
}

void DialView::HideView() {
  for (engine::Transform* t : {mDial, mBegin ? &mBegin->transform() : nullptr}) {
    if (t) engine::Tweens::Scale(*t, 0.01f, 0.7f)->SetEase(engine::Ease::OutExpo);
  }
  Invoke([this] { gameObject().SetActive(false); }, 0.7f);
}

void DialView::RefreshLotteryView() {
  for (size_t i = 0; i < mRewardsText.size() && i < 4; ++i) {
    if (mRewardsText[i]) mRewardsText[i]->text = ItemData::ScoreToString(ItemData::GetLottery(Level(), static_cast<int>(i)));
  }
}

void DialView::OnDialTurn() {
  AdControl::Instance().ShowRwAd("lottery_video", [this] { StartPlay(); });
}

void DialView::StartPlay() { StartPlay(engine::Random::Range(-360.0f, 0.0f)); }

void DialView::StartPlay(float angle) {
  tempAngle = angle;
  if (const int s = SectorOf(angle); s != 0) id = s;
  if (mCenterBG) {
    engine::Tweens::Kill(&mCenterBG->gameObject());
    mCenterBG->SetLocalEulerAngles({0, 0, 0});
    engine::Tweens::Rotate(*mCenterBG, Vec3(0, 0, angle - 2880), 8.0f, engine::RotateMode::LocalAxisAdd)
        ->SetEase(engine::Ease::InOutCubic);
  }
  SetShown(mBegin, false);
  UiSounds::SpinTicks(8.0f, 60);
  ShowCloseLater(10);
  Invoke([this] {
    SetShown(mBegin, true);
    GetView();
  }, 8.0f);
}

void DialView::GetView() {
  engine::Log::Info("!!!!!!!!!!!!!!!!!" + std::to_string(id));
  UiSounds::Play(UiSounds::kWin);
  const int prize = PrizeOf(id);
  if (prize >= 0 && mCoinText) mCoinText->text = "+" + ItemData::ScoreToString(ItemData::GetLottery(Level(), prize));
  for (engine::GameObject* go : {Bg0, Bg1, mBegin}) SetShown(go, false);
  if (mDial) mDial->gameObject().SetActive(false);
  CancelInvoke("close");
  SetShown(mNo, false);
  for (engine::GameObject* go : {Bg2, mGet, mGetButton}) SetShown(go, true);
  SetShown(m4096Go, id == 1);
  SetShown(m2048Go, id == 4);
  SetShown(mCoinGo, prize >= 0);
  if (id == 1 || id == 4) Reward(mCoin);
}

void DialView::Reward(engine::Transform* t) {
  MergeMainGame* g = MergeMainGame::mThis;
  if (!g) return;
  if (id == 1) {
    g->LotteryCreateChoose(4096);
  } else if (id == 4) {
    g->LotteryCreateChoose(2048);
  } else if (const int prize = PrizeOf(id); prize >= 0) {
    const double coins = ItemData::GetLottery(Level(), prize);
    CoinEffect* fx = g->mMainView ? g->mMainView->mCoinEffect : nullptr;
    // The amount goes either to the effect or straight to AddCoin, so it isn't paid twice.
    if (fx) {
      fx->ShowEffect(static_cast<float>(coins), t ? t->position() : Vec3(0));
    } else {
      g->AddCoin(static_cast<float>(coins));
    }
  }
}

void DialView::GetCoin() {
  if (id == 1 || id == 4) {
    mTime = 0;
  } else {
    mTime = 1.5f;
    Reward(mCoin);
  }
  SetShown(mGetButton, false);
  Invoke([this] {
    for (engine::GameObject* go : {Bg0, Bg1, mBegin}) SetShown(go, true);
    if (mDial) mDial->gameObject().SetActive(true);
    for (engine::GameObject* go : {Bg2, mGet, mGetButton}) SetShown(go, false);
    ShowCloseLater(2);
  }, mTime);
}

}  // namespace game
