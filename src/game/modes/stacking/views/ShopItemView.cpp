#include "game/modes/stacking/views/ShopItemView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Lang.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/views/ShopView.h"

namespace game {

// mUnLock is the lock picture, so it is active while isUnLock is false.
void ShopItemView::InitView() {
  if (mUnLock) mUnLock->SetActive(!isUnLock);
  // The unlock level only matters while the item is locked.
  if (mTipText) mTipText->gameObject().SetActive(!isUnLock);
}

void ShopItemView::SetIcon(engine::Sprite* sp2) {
  if (mIconImage) mIconImage->sprite = sp2;
}

void ShopItemView::SetLockIcon(engine::Sprite* sp2) {
  if (!mUnLock) return;
  // A null sprite leaves the present lock picture in place, whereas SetIcon assigns null as it
  // comes.
  if (auto* img = mUnLock->GetComponent<engine::Image>(); img && sp2) img->sprite = sp2;
}

void ShopItemView::SetTip(int num) {
  if (mTipText) mTipText->text = engine::Tr("day.prefix") + std::to_string(num) + engine::Tr("stack.level_unlocks");
}

void ShopItemView::ChooseBtn() {
  if (!isUnLock) return;
  MergeMainGame* g = MergeMainGame::mThis;
  ShopView* shop = g && g->mMainView ? g->mMainView->mShopView : nullptr;
  if (!shop) return;
  if (mType == 2) {
    shop->ChooseScene(mId);
  } else {
    shop->ChooseCube(mId);
  }
}

}  // namespace game
