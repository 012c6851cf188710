#include "game/modes/stacking/views/ShopView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/views/ShopItemView.h"
#include "game/platform/android/AdControl.h"

namespace game {

namespace {

constexpr float kRow = 200, kColumn = 210;
constexpr float kCubeTop = 700, kSceneTop = 950;  // rows start here so that the chosen row scrolls to the top


// Lays items out three to a row, centred on x = 0. Cube item 4 falls in column 1 of row 1, so it
// sits at x = 0 and y = 700 - 200 = 500.
void Place(ShopItemView* item, int i, float top) {
  item->transform().SetLocalPosition({(static_cast<float>(i % 3) - 1) * kColumn, top - static_cast<float>(i / 3) * kRow, 0});
}

void Mark(std::vector<ShopItemView*>& items, int chosen) {
  for (ShopItemView* it : items) {
    if (it->mChoose) it->mChoose->SetActive(it->mId == chosen);
  }
}

}  // namespace

engine::Sprite* ShopView::SpriteAt(const std::vector<engine::Sprite*>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : nullptr;
}

void ShopView::InitView() {
  if (built) return;
  built = true;
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  if (m_ItemCubeGo && mCubeLayout) {
    for (int id = 0; id < ItemData::kSkinCount; ++id) {
      engine::GameObject* go = m_ItemCubeGo(mCubeLayout);
      auto* item = go->GetComponent<ShopItemView>();
      if (!item) continue;
      item->mType = 1;
      item->mId = id;
      item->isUnLock = d->Cubeskinlist()[static_cast<size_t>(id)] == 1;
      item->SetIcon(ShopView::SpriteAt(m_CubeSprites, id));
      item->InitView();
      Place(item, id, kCubeTop);
      if (auto* b = go->GetComponent<engine::Button>()) b->onClick.AddListener([item] { item->ChooseBtn(); });
      mCubeItems.push_back(item);
    }
  }
  if (m_ItemSceneGo && mSceneLayout) {
    for (int id = 0; id < ItemData::kSceneCount; ++id) {
      engine::GameObject* go = m_ItemSceneGo(mSceneLayout);
      auto* item = go->GetComponent<ShopItemView>();
      if (!item) continue;
      item->mType = 2;
      item->mId = id;
      item->isUnLock = d->Level() >= 5 * id;
      item->SetIcon(ShopView::SpriteAt(m_SceneSprites, id));
      item->SetLockIcon(ShopView::SpriteAt(m_SceneLockSprites, id));
      item->SetTip(5 * id);
      item->InitView();
      Place(item, id, kSceneTop);
      if (auto* b = go->GetComponent<engine::Button>()) b->onClick.AddListener([item] { item->ChooseBtn(); });
      mSceneItems.push_back(item);
    }
  }
  Mark(mCubeItems, d->Cubeskinid());
  Mark(mSceneItems, d->Scenesdkinid());
  RefreshCubeLayout();
  RefreshSceneLayout();
}

void ShopView::ShowView() {
  InitView();
  gameObject().SetActive(true);
  RefreshView();
}

void ShopView::RefreshView() {
  if (mRandomCoinText) mRandomCoinText->text = ItemData::ScoreToString(ItemData::UnLockCubeSprice());
  if (mAdCoinText) mAdCoinText->text = ItemData::ScoreToString(ItemData::AdCoin());
  CheckRandomBtn();
  RefreshCubeLayout();
  RefreshSceneLayout();
}

void ShopView::RefreshCubeLayout() {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  for (ShopItemView* it : mCubeItems) {
    it->isUnLock = d->Cubeskinlist()[static_cast<size_t>(it->mId)] == 1;
    it->InitView();
  }
  if (mCubeLayout) {
    engine::Tweens::Kill(&mCubeLayout->gameObject());
    engine::Tweens::LocalMoveY(*mCubeLayout, static_cast<float>(d->Cubeskinid() / 3) * kRow - 440, 0.5f);
  }
}

void ShopView::RefreshSceneLayout() {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  for (ShopItemView* it : mSceneItems) {
    it->isUnLock = d->Level() >= 5 * it->mId;
    it->InitView();
  }
  Mark(mSceneItems, d->Scenesdkinid());
  if (mSceneLayout) {
    engine::Tweens::Kill(&mSceneLayout->gameObject());
    engine::Tweens::LocalMoveY(*mSceneLayout, static_cast<float>(d->Scenesdkinid() / 3) * kRow - 690, 0.5f);
  }
}

void ShopView::CheckRandomBtn() {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  for (engine::GameObject* b : {mRandomBtn, mRandomCoinBtn, mAdCoinBtn}) {
    if (b) b->SetActive(true);
  }
  const bool afford = d->Coin() >= ItemData::UnLockCubeSprice();
  for (engine::GameObject* b : {mRandomBtn, mRandomCoinBtn}) {
    if (!b) continue;
    if (auto* button = b->GetComponent<engine::Button>()) button->interactable = afford;
  }
  if (ItemData::UnlockTime() > 20) {
    for (engine::GameObject* b : {mRandomBtn, mRandomCoinBtn, mAdCoinBtn}) {
      if (b) b->SetActive(false);
    }
  }
}

void ShopView::ScenseToggle() {
  for (engine::GameObject* b : {mRandomBtn, mRandomCoinBtn, mAdCoinBtn}) {
    if (b) b->SetActive(false);
  }
  if (mCubeLayout) mCubeLayout->gameObject().SetActive(false);
  if (mSceneLayout) mSceneLayout->gameObject().SetActive(true);
}

void ShopView::CubeToggle() {
  if (mCubeLayout) mCubeLayout->gameObject().SetActive(true);
  if (mSceneLayout) mSceneLayout->gameObject().SetActive(false);
  // Through CheckRandomBtn this also brings back the buttons that ScenseToggle hid, if they are
  // still due to be shown.
  RefreshView();
}

void ShopView::RandomBtn() {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  const double price = ItemData::UnLockCubeSprice();
  if (d->Coin() < price) return;
  const int id = ItemData::GetCubeRandomId();
  if (id < 0) return;
  if (MergeMainGame* g = MergeMainGame::mThis) g->AddCoin(static_cast<float>(-price));
  std::vector<int> skins = d->Cubeskinlist();
  skins[static_cast<size_t>(id)] = 1;
  d->SetCubeskinlist(skins);
  ChooseCube(id);
  RefreshView();
}

void ShopView::AdBtn() {
  AdControl::Instance().ShowRwAd("gold_video", [this] {
    if (MergeMainGame* g = MergeMainGame::mThis) g->AddCoin(static_cast<float>(ItemData::AdCoin()));
    // The added coins may have made the random unlock affordable.
    CheckRandomBtn();
    if (mRandomCoinText) mRandomCoinText->text = ItemData::ScoreToString(ItemData::UnLockCubeSprice());
  });
}

void ShopView::ChooseCube(int id) {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  d->SetCubeskinid(id);
  Mark(mCubeItems, id);
  if (MergeMainGame* g = MergeMainGame::mThis) g->RefreshCubeSkin();
}

void ShopView::ChooseScene(int id) {
  MergePlayerData* d = MergeMainGame::PlayerData();
  if (!d) return;
  d->SetScenesdkinid(id);
  Mark(mSceneItems, id);
  if (MergeMainGame* g = MergeMainGame::mThis; g && g->mMainView) g->mMainView->RefreshBg();
}

void ShopView::HideView() { gameObject().SetActive(false); }

}  // namespace game
