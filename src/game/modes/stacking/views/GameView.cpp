#include "game/modes/stacking/views/GameView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/DialView.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/views/ShopView.h"
#include "game/modes/stacking/views/TaskView.h"
#include "game/shell/ModeNotice.h"

namespace game {

using engine::Vec3;

void GameView::Start() {
  mGiftPosition.clear();
  // Each list adds exactly one entry, zero if it has no first picture, so index 0 stays the first
  // gift and 1 the second.
  for (const auto* marker : {&mOneGift, &mTwoGift}) {
    mGiftPosition.push_back(!marker->empty() && (*marker)[0] ? (*marker)[0]->transform().position() : Vec3(0));
  }
}

void GameView::RefreshLevelView() {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  if (mCLevel) mCLevel->text = std::to_string(d->Level());
  if (mUpLevel) mUpLevel->text = std::to_string(static_cast<long long>(d->Level()) + 1);
}

void GameView::RefreshSliderView(float sl) {
  if (mLevelSlider) mLevelSlider->fillAmount = sl;
}

void GameView::InitGiftView(int one, int two) {
  engine::Log::Info("one:" + std::to_string(one));
  engine::Log::Info("two:" + std::to_string(two));
  for (auto* marker : {&mOneGift, &mTwoGift}) {
    for (engine::Image* img : *marker) {
      if (img) img->gameObject().SetActive(false);
    }
  }
  auto show = [](std::vector<engine::Image*>& marker, int type) {
    // Types count from 1, so type 2 shows the second picture; 0 or a type past the end leaves the
    // marker hidden.
    if (type < 1 || type > static_cast<int>(marker.size()) || !marker[static_cast<size_t>(type - 1)]) return;
    engine::Image* img = marker[static_cast<size_t>(type - 1)];
    img->gameObject().SetActive(true);
    // KeyAnimation can leave a picture at another scale, so it is set back to full size.
    img->transform().SetLocalScale(Vec3(1));
  };
  show(mOneGift, one);
  show(mTwoGift, two);
}

void GameView::RefreshAllKey(int num) {
  if (m_keyType.size() < 2) return;
  for (size_t i = 0; i < mAllKey.size(); ++i) {
    // With num 2, slots 0 and 1 get the collected sprite and the rest the missing one.
    if (mAllKey[i]) mAllKey[i]->sprite = m_keyType[static_cast<int>(i) < num ? 1 : 0];
  }
}

void GameView::ShowKeyTip() {
  if (!mAddKeyTip) return;
  // The sequence below has this object as its target, so a repeated call also stops the earlier
  // one before its callback can hide the new tip.
  engine::Tweens::Kill(&mAddKeyTip->gameObject());
  mAddKeyTip->gameObject().SetActive(true);
  mAddKeyTip->SetLocalScale(Vec3(0));
  auto seq = engine::Tweens::NewSequence();
  seq->Append(engine::Tweens::Scale(*mAddKeyTip, 1.0f, 1.0f));
  seq->AppendInterval(1.0f);
  seq->AppendCallback([this] { mAddKeyTip->gameObject().SetActive(false); });
  seq->SetTarget(&mAddKeyTip->gameObject());
}

void GameView::KeyAnimation(int key, int num) {
  engine::Log::Info("num:" + std::to_string(num));
  ShowKeyTip();
  std::vector<engine::Image*>& marker = key == 2 ? mTwoGift : mOneGift;
  if (marker.empty() || !marker[0]) return;
  engine::Image* img = marker[0];
  engine::Transform& t = img->transform();
  if (key == 2) engine::Tweens::Scale(t, 1.0f, 1.0f)->SetEase(engine::Ease::InOutCirc);
  const size_t slot = static_cast<size_t>(std::clamp(num, 0, 2));
  const Vec3 to = slot < mAllKey.size() && mAllKey[slot] ? mAllKey[slot]->transform().position() : t.position();
  const Vec3 home = mGiftPosition.size() > static_cast<size_t>(key == 2) ? mGiftPosition[key == 2] : t.position();
  engine::Tweens::Move(t, to, 1.0f)->SetDelay(2.0f)->OnComplete([this, img, home] {
    img->transform().SetPosition(home);
    img->gameObject().SetActive(false);
    if (MergePlayerData* d = MergeMainGame::PlayerData()) {
      d->SetKeynum(d->Keynum() + 1);
      RefreshAllKey(d->Keynum());
    }
    CheckKey();
  });
}

void GameView::CheckKey() {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d || d->Keynum() <= 2) return;
  d->SetKeynum(0);
  RefreshAllKey(0);
}

void GameView::BackBtnClick() {
  MergeMainGame* g = MergeMainGame::mThis;
  if (g && g->mainPanel) g->mainPanel->SetActive(true);
  engine::Transform* root = &transform();
  // Climbs at most four parents, stopping earlier at the top, and switches off the object it
  // reaches.
  for (int i = 0; i < 4 && root->parent(); ++i) root = root->parent();
  root->gameObject().SetActive(false);
}

void GameView::ShowModeOpened() {
  // Stacking is the third mode, so the one a 4096 opens is always the fourth, the classic mode.
  engine::Log::Info("新模式开启：经典模式");
  ModeNotice::Pop(mModeNotice, engine::Tr("hud.new_mode") + engine::Tr("mode.classic"));
}

void GameView::ShopBtnClick() {
  if (MergeMainGame* g = MergeMainGame::mThis; g && g->mMainView && g->mMainView->mShopView) g->mMainView->mShopView->ShowView();
}

void GameView::LotteryBtnClick() {
  if (MergeMainGame* g = MergeMainGame::mThis; g && g->mMainView && g->mMainView->mDialView) g->mMainView->mDialView->ShowView();
}

void GameView::BoxBtnClick() {
  MergeMainGame* g = MergeMainGame::mThis;
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!g || !d || !g->mMainView || !g->mMainView->mTaskView) return;
  if (d->Taskcomplect() >= ItemData::GetTaskTime(d->Taskid())) {
    g->mMainView->mTaskView->ShowView(ItemData::GetTaskReward(d->Taskid()));
  }
}

void GameView::ReStartBtn() {
  if (MergeMainGame* g = MergeMainGame::mThis) g->ReStart();
}

void GameView::ShowBoomEffect(float pos) {
  if (!mSanJiaoEffect || !mEffectParent) return;
  engine::GameObject* fx = mSanJiaoEffect(mEffectParent);
  if (!fx) return;
  fx->transform().SetLocalPosition({0, pos, 0});
  fx->transform().SetLocalScale(Vec3(1));
}

void GameView::RefreshTaskView() {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  engine::Log::Info("Taskcomplect:" + std::to_string(d->Taskcomplect()));
  engine::Log::Info("GetTaskTime:" + std::to_string(ItemData::GetTaskTime(d->Taskid())));
  engine::Log::Info("GetTaskNum:" + std::to_string(ItemData::GetTaskID(d->Taskid())));
}

void GameView::ShowGuildOne(float spos, float epos) {
  if (!mGuild1) return;
  engine::Tweens::Kill(&mGuild1->gameObject());
  mGuild1->gameObject().SetActive(true);
  mGuild1->SetLocalPosition({150, spos, 0});
  // Loops without end, jumping back to the start height each time, until HideGuildOne or a new
  // call kills it.
  engine::Tweens::LocalMoveY(*mGuild1, epos, 1.0f)->SetLoops(-1, engine::LoopType::Restart);
}

void GameView::HideGuildOne() {
  if (!mGuild1) return;
  engine::Tweens::Kill(&mGuild1->gameObject());
  mGuild1->gameObject().SetActive(false);
}

}  // namespace game
