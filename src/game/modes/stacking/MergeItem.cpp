#include "game/modes/stacking/MergeItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/data/GameData.h"
#include "game/modes/stacking/MergeColumn.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/ScrollBehaviour.h"
#include "game/modes/stacking/views/GameView.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/shell/Utils.h"

namespace game {

using engine::Vec3;

void MergeItem::ComputeSize(int size) {
  const Vec3 little = MergeMainGame::mThis ? MergeMainGame::mThis->mLittleSize : Vec3(0.8f);
  // Each value step makes the cube mSize times larger: with 0.8 and 1.04, index 2 gives about
  // 0.865.
  mMySize = little * static_cast<float>(std::pow(mSize, size));
}

void MergeItem::InitItem(int size, int num, int id, bool isAnimation, bool isThree) {
  mMergeSize = size;
  mMergeNum = num;
  mListId = id;
  // The size and mListId must be set before GetPos, which builds the height from both.
  ComputeSize(size);
  mOffsetSize = Vec3(0, 0.5f * mMySize.y, 0.5f * mMySize.z);
  mItemType = ItemType::Merge;
  mItemStatus = MergeColumn::StatusFor(num, isThree);
  if (IsSpecial()) InitEffect();
  mItemMoveStatus = ItemMoveStatus::Nomal;
  transform().SetLocalScale(mMySize);
  transform().SetPosition(GetPos());
  InitMaterials(size);
  UpdatePos();
  // Half the width used for clicks, 1.8 times the projected right edge. CheckIsClickCube applies
  // it to both sides of the centre, as the column stands at x = 0.
  mX = 1.8f * Utils::WorldToUI(transform().position() + Vec3(0.5f * mMySize.x, 0, 0)).x;
  if (!isAnimation) return;
  SetVisible(false);
  transform().SetEulerAngles({0, -85, 0});
  auto seq = engine::Tweens::NewSequence();
  // The cube stays hidden for the 0.2 seconds in which the merged cubes shrink away, then turns
  // into view.
  seq->AppendInterval(0.2f);
  seq->AppendCallback([this] { SetVisible(true); });
  seq->Append(engine::Tweens::Rotate(transform(), Vec3(0, 0, 0), 0.2f));
  seq->AppendCallback([] {
    // The next merge or the next waiting cube depends on this call; if the sequence were killed,
    // the chain would stop.
    if (MergeMainGame* game = MergeMainGame::mThis) game->AfterAppear();
  });
  seq->SetTarget(&gameObject());
}

void MergeItem::InitItem(int size, int num) {
  mMergeSize = size;
  mMergeNum = num;
  ComputeSize(size);
  // The depth offset has the opposite sign to the column form's, which changes the points that
  // UpdatePos projects as edges.
  mOffsetSize = Vec3(0, 0.5f * mMySize.y, -0.5f * mMySize.z);
  mItemType = ItemType::Choose;
  mItemStatus = ItemStatus::Nomal;
  if (num == 2048) mItemStatus = ItemStatus::One;
  if (num == MergeColumn::kTopValue) mItemStatus = ItemStatus::All;
  if (IsSpecial()) InitEffect();
  mItemMoveStatus = ItemMoveStatus::Nomal;
  transform().SetLocalScale(mMySize);
  transform().SetPosition({0, 0, kChooseZ});
  InitMaterials(size);
  UpdatePos();
}

void MergeItem::InitEffect() {
  // InsertAction runs InitItem again on the same cube, and this keeps it from getting a second
  // glow.
  if (isShowEffect) return;
  MergeMainGame* game = MergeMainGame::mThis;
  if (!game || !game->m_OneAllEffect) return;
  isShowEffect = true;
  engine::GameObject* glow = game->m_OneAllEffect->Instantiate(&transform());
  glow->transform().SetLocalPosition({0, 0, 0});
  MergeMainGame::SetLayer(glow, gameObject().layer);
}

Vec3 MergeItem::GetPos() const {
  // Cubes are stacked at 0.8 of their height. With all heights at 0.8, the cube at index 0 stands
  // at y 0, index 1 at 0.64 and index 2 at 1.28; a taller cube is lifted by 0.8 of half its extra
  // height.
  float y = (0.5f * mMySize.y - 0.5f * 0.8f) * 0.8f;
  if (MergeMainGame* game = MergeMainGame::mThis) {
    // While the column is being built the list may still be shorter than the index.
    const int below = std::min<int>(mListId, static_cast<int>(game->mItemList.size()));
    for (int i = 0; i < below; ++i) y += 0.8f * game->mItemList[static_cast<size_t>(i)]->mMySize.y;
  }
  return {0, y, 0};
}

void MergeItem::InitMaterials(int id) {
  MergeMainGame* game = MergeMainGame::mThis;
  if (!game) return;
  if (m_Materials) {
    if (auto* r = m_Materials->GetComponent<engine::MeshRenderer>()) {
      // Index 11 is the 4096, which gets its own material and one scrolling component.
      if (id == 11) {
        r->material(0).CopyPropertiesFrom(game->m_ItemColorful);
        if (!m_Materials->GetComponent<ScrollBehaviour>()) m_Materials->AddComponent<ScrollBehaviour>();
      } else if (id >= 0 && id < static_cast<int>(game->m_ItemColor.size())) {
        r->material(0).CopyPropertiesFrom(game->m_ItemColor[static_cast<size_t>(id)]);
      }
    }
  }
  if (m_NumMaterials && id >= 0 && id < static_cast<int>(game->m_ItemNum.size())) {
    if (auto* r = m_NumMaterials->GetComponent<engine::MeshRenderer>()) {
      r->material(0).CopyPropertiesFrom(game->m_ItemNum[static_cast<size_t>(id)]);
    }
  }
}

void MergeItem::UpdatePos() {
  const Vec3 p = transform().position();
  mYCenter = Utils::WorldToUI(p).y;
  mYUp = Utils::WorldToUI(p + mOffsetSize).y;
  mYDown = Utils::WorldToUI(p - mOffsetSize).y;
}

// Sends the cube to the resting place of its new index. GetPos reads the list, so the list must
// already have its new order.
void MergeItem::RefreshPos(int listID) {
  mItemType = ItemType::Merge;
  mListId = listID;
  mItemMoveStatus = ItemMoveStatus::Nomal;
  // Only the last move gives way: an appear animation still running must end, as the chain waits for it.
  if (moveTween) moveTween->Kill();
  // The replaced move can no longer be relied on to clear this flag.
  isMove = false;
  moveTween = engine::Tweens::Move(transform(), GetPos(), 0.4f);
  moveTween->OnComplete([this] { UpdatePos(); });
}

bool MergeItem::ClickCube() {
  if (mItemType == ItemType::Choose || mItemStatus == ItemStatus::Nomal) return false;
  MergeMainGame* game = MergeMainGame::mThis;
  if (mItemStatus == ItemStatus::All) {
    if (game && game->mIsMove) game->ListRemove(this, true);
    if (GameData::Instance().PlayerInfo().nowMode <= 3) {
      engine::Log::Info("模式++");
      GameData::Instance().AddMode();
      if (game && game->mMainView && game->mMainView->mGameView) game->mMainView->mGameView->ShowModeOpened();
    }
    return true;
  }
  if (game && game->mIsMove) game->ListRemove(this, false);
  return true;
}

void MergeItem::Move(Vec3 pos) {
  // The cube stays on the column's axis and can't be dragged below the floor.
  transform().SetPosition({0, std::max(pos.y, 0.0f), pos.z});
  UpdatePos();
}

void MergeItem::InsertAction(int id) {
  // Stops leftover tweens of the waiting form, which would otherwise pull the cube away from its
  // slot.
  engine::Tweens::Kill(&gameObject());
  isMove = false;
  Vec3 p = transform().position();
  p.z = 0;
  transform().SetPosition(p);
  InitItem(mMergeSize, mMergeNum, id, false, false);
}

// Moves the cube slightly below the target while it turns and shrinks, then destroys it. The
// caller takes it out of mItemList, so nothing finds it there in the meantime.
void MergeItem::MergeAction(MergeItem* targe) {
  engine::Tweens::Kill(&gameObject());
  const float y = (targe ? targe->transform().position().y : transform().position().y) - 0.2f * mMySize.y;
  engine::Tweens::MoveY(transform(), y, 0.2f);
  engine::Tweens::LocalRotate(transform(), Vec3(0, 80, 0), 0.2f);
  engine::Tweens::Scale(transform(), 0.5f, 0.2f)->OnComplete([this] { engine::GameObject::Destroy(&gameObject()); });
}

void MergeItem::BackInitialPos() {
  transform().SetPosition({0, 0, kChooseZ});
  UpdatePos();
}

void MergeItem::MoveTo(Vec3 pos) {
  // A request during a move is dropped, so callers check or clear isMove before they change the
  // cube's gap status.
  if (isMove) return;
  isMove = true;
  if (moveTween) moveTween->Kill();
  moveTween = engine::Tweens::Move(transform(), pos, 0.02f);
  moveTween->SetEase(engine::Ease::OutBack)->OnComplete([this] {
    UpdatePos();
    isMove = false;
  });
}

void MergeItem::FixMoveTo(Vec3 pos) {
  transform().SetPosition(pos);
  UpdatePos();
  isMove = false;
}

void MergeItem::SetVisible(bool visible) {
  if (m_Materials) m_Materials->SetActive(visible);
  if (m_NumMaterials) m_NumMaterials->SetActive(visible);
}

}  // namespace game
