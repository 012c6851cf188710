#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "game/modes/stacking/ItemType.h"

namespace engine {
class GameObject;
}

namespace game {

// One numbered cube of the stacking mode: in front of the column while it waits (choose form), then
// in the column (column form). Edges are kept in 720 × 1280 UI units for the controller's tests.
class MergeItem : public engine::Component {
 public:
  NM_COMPONENT_CLONE(MergeItem)

  engine::GameObject* m_Materials = nullptr;     // the body
  engine::GameObject* m_NumMaterials = nullptr;  // the number face
  float mSize = 1.04f;
  float mYCenter = 0, mYUp = 0, mYDown = 0;
  float mX = 0;
  ItemType mItemType = ItemType::Merge;
  ItemStatus mItemStatus = ItemStatus::Nomal;
  ItemMoveStatus mItemMoveStatus = ItemMoveStatus::Nomal;
  int mMergeSize = 1;
  int mMergeNum = 2;
  engine::Vec3 mOffsetSize{0, 0, 0};
  int mListId = 0;
  engine::Vec3 mMySize{0.8f, 0.8f, 0.8f};
  bool isShowEffect = false;
  bool isMove = false;

  static constexpr float kChooseZ = -7;

  void InitItem(int size, int num, int id, bool isAnimation, bool isThree);
  void InitItem(int size, int num);
  void InitEffect();
  engine::Vec3 GetPos() const;
  void InitMaterials(int id);
  void UpdatePos();
  void RefreshPos(int listID);
  bool ClickCube();
  void Move(engine::Vec3 pos);
  void InsertAction(int id);
  void MergeAction(MergeItem* targe);
  void BackInitialPos();
  void MoveTo(engine::Vec3 pos);
  void FixMoveTo(engine::Vec3 pos);

  float Height() const { return mMySize.y; }
  bool IsSpecial() const { return mItemStatus != ItemStatus::Nomal; }

 private:
  void ComputeSize(int size);
  engine::TweenRef moveTween;
  void SetVisible(bool visible);
};

}  // namespace game
