#include "game/modes/stacking/MergeMainGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/resources/Prefab.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeItem.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/BoxTaskTipView.h"
#include "game/modes/stacking/views/ComboView.h"
#include "game/modes/stacking/views/FailView.h"
#include "game/modes/stacking/views/GameView.h"
#include "game/modes/stacking/views/GiftView.h"
#include "game/modes/stacking/views/GuildView.h"
#include "game/modes/stacking/views/MainView.h"
#include "game/modes/stacking/views/WinView.h"
#include "game/shell/Utils.h"
#include "game/shell/UiSounds.h"

namespace game {

using engine::Vec3;

// Sets the whole subtree, since the camera's mask works per object and a child on another layer
// would vanish while the mode runs.
void MergeMainGame::SetLayer(engine::GameObject* go, int layer) {
  if (!go) return;
  go->layer = layer;
  for (engine::Transform* ch : go->transform().children()) SetLayer(&ch->gameObject(), layer);
}

void MergeMainGame::Awake() {
  mThis = this;
  stackLayer = StackLayer();
}

// Adds the layer only when the name isn't registered yet, so repeated calls give the same one.
int MergeMainGame::StackLayer() {
  const int layer = engine::Layers::NameToLayer("Stacking");
  return layer >= 0 ? layer : engine::Layers::Add("Stacking");
}

void MergeMainGame::OnDestroy() {
  // Another instance may have taken over mThis by now, and its pointer must survive.
  if (mThis == this) mThis = nullptr;
}

// The mode shares the main camera; while it runs the camera sees only the mode's own layer, centred
// at the angle the column and its touch area were laid out for (the drop-and-merge field widens its
// view and slides it up clear of the HUD).
void MergeMainGame::OnEnable() {
  if (engine::Camera* cam = engine::Camera::main()) {
    // Saved before the lines below overwrite them; OnDisable writes the three values back.
    cameraMask = cam->cullingMask;
    cameraShift = cam->lensShift;
    cameraFov = cam->fieldOfView;
    cam->lensShift = {0, 0};
    cam->fieldOfView = kViewFov;
    if (stackLayer >= 0) cam->cullingMask = 1 << stackLayer;
  }
}

void MergeMainGame::OnDisable() {
  if (engine::Camera* cam = engine::Camera::main()) {
    cam->cullingMask = cameraMask;
    cam->lensShift = cameraShift;
    cam->fieldOfView = cameraFov;
  }
  // A drag can't continue across a disable, so its state is dropped and a waiting cube returns to
  // its starting place with the gap closed.
  isClick = false;
  mCubeIsClick = true;
  if (mChooseItem && mIsMove) BackLisInitialPos();
}

void MergeMainGame::Start() {
  // InitGame reads the record, so loading comes first. Update does nothing until started is set.
  LoadData();
  InitGame();
  started = true;
}

void MergeMainGame::LoadData() {
  mMergePlayerData = std::make_shared<MergePlayerData>(MergePlayerData::Load());
}

void MergeMainGame::InitGame() {
  MergePlayerData& d = *mMergePlayerData;
  engine::Log::Info("isfirst::" + std::to_string(d.IsFirst()));
  // Rebuilds the column of an unfinished guided step and sets the counter back by one, because
  // CreateChooseItem below moves it forward again. Step 5, for example, becomes 4 with the column
  // 16, 8, 16, and the new waiting cube is an 8 at step 5.
  switch (d.IsFirst()) {
    case 0: mItemNumList = {8, 4, 2}; break;
    case 2: d.SetIsFirst(1); mItemNumList = {16}; break;
    case 3: d.SetIsFirst(2); mItemNumList = {16, 8}; break;
    case 5: d.SetIsFirst(4); mItemNumList = {16, 8, 16}; break;
    default: mItemNumList.clear(); break;
  }
  for (size_t i = 0; i < mItemNumList.size(); ++i) {
    MergeItem* item = CreateItem(mItemNumList[i], static_cast<int>(i), false, false);
    mItemList.insert(mItemList.begin() + static_cast<long>(i), item);
  }
  // The score threshold depends on maxId, so the column's range is taken before
  // RefreshLevelMinScore.
  InitMaxMinId();
  CreateChooseItem(-1);
  RefreshLevelMinScore();
  if (!mMainView) return;
  if (GameView* g = mMainView->mGameView) {
    g->RefreshLevelView();
    mMainView->RefreshScore(d.Score());
    g->InitGiftView(ItemData::GetOneGift(d.Level()), ItemData::GetTwoGift(d.Level()));
    g->RefreshAllKey(d.Keynum());
    mMainView->RefreshCoinText();
    g->RefreshTaskView();
  }
  if (mMainView->mBoxTaskTipView) mMainView->mBoxTaskTipView->RefreshView();
  mMainView->RefreshScoreSlider(mLevelMin, 0);
  mMainView->RefreshBg();
}

void MergeMainGame::InitMaxMinId() { Column().MaxMin(&maxId, &minId); }

// Builds a fresh copy of the column as numbers on each call; changing the copy leaves the cubes
// alone.
MergeColumn MergeMainGame::Column() const {
  MergeColumn c;
  for (MergeItem* item : mItemList) c.InsertCell(c.size(), {item->mMergeNum, item->mItemStatus});
  return c;
}

// The lower edge of a 0.8-high cube whose centre is at y 0, in UI units.
float MergeMainGame::BottomLimit() const { return Utils::WorldToUI(Vec3(0, -0.4f, 0)).y; }

float MergeMainGame::DeathLineY() const {
  GameView* g = mMainView ? mMainView->mGameView : nullptr;
  const float local = g && g->mDeathLine ? g->mDeathLine->localPosition().y : 400;
  const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(std::max(1, engine::Screen::height()));
  // Scales the line by the screen's shape. At 720 x 1280 the factor is 1 and 400 stays 400; at
  // 1080 x 2400 it is 0.8 and gives 320.
  return local * 1.7777778f * aspect;
}

// While merges run there is no waiting cube, and the gap must still close by the same step it was
// opened with.
float MergeMainGame::ChooseHeight() const { return mChooseItem ? mChooseItem->Height() : lastChooseHeight; }

// ---- input ----

void MergeMainGame::ItemEnter(bool isCube) {
  mCubeIsClick = isCube;
  // No drag starts when the press hit a special cube or while merges run.
  if (!mChooseItem || !mIsMove || mCubeIsClick) return;
  mInsertId = 0;
  isClick = true;
  keySlot = -1;
  MoveChooseToPointer();
  CheckPos();
}

// The hit test also acts: it can remove a special cube before the drag is considered.
void MergeMainGame::ItemEnter() { ItemEnter(CheckIsClickCube()); }

void MergeMainGame::ItemMove() {
  if (isClick && mChooseItem && mIsMove) MoveChooseToPointer();
}

void MergeMainGame::ItemUp() {
  // Only a drag that began as one drops the cube: a press made while merges ran does not.
  if (mChooseItem && mIsMove && !mCubeIsClick && isClick) {
    isClick = false;
    // Input is locked before the drop; CheckInsert decides when it opens again.
    mIsMove = false;
    if (mItemList.empty()) {
      // With an empty column the release height doesn't matter.
      mInsertId = 0;
      MergeList();
    } else {
      mInsertId = GetInsertId();
      if (mInsertId == -1) {
        // Released below the floor, the cube goes back to waiting and can be dragged again.
        BackLisInitialPos();
        mIsMove = true;
      } else {
        MergeList();
      }
    }
  }
  isClick = false;
  mCubeIsClick = true;
}

void MergeMainGame::MoveChooseToPointer() {
  if (!mChooseItem) return;
  mChooseItem->Move(Utils::UIToWorld(mChooseItem->transform()));
}

bool MergeMainGame::CheckIsClickCube() {
  const Vec3 p = engine::Input::mousePosition();
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(std::max(1, engine::Screen::height()));
  // Converts pixels to UI units around the screen centre, with the height mapped to 1280. On a
  // 1080 x 1920 screen the point (540, 1440) becomes (0, 320).
  m_touchSPos = Vec3((p.x - w / 2) * 1280 / h, (p.y - h / 2) * 1280 / h, 0);
  for (MergeItem* item : mItemList) {
    if (item->mYDown < m_touchSPos.y && m_touchSPos.y < item->mYUp && -item->mX < m_touchSPos.x && m_touchSPos.x < item->mX) {
      // Must return at once: ClickCube can erase from mItemList, which makes this loop's iterators
      // invalid.
      return item->ClickCube();
    }
  }
  return false;
}

void MergeMainGame::KeySlot(int delta) {
  if (!mChooseItem || !mIsMove || isClick) return;
  const int n = static_cast<int>(mItemList.size());
  // A negative keySlot means no slot is chosen yet, so counting starts above the top cube. With
  // three cubes the first Down gives 2 and the first Up stays at 3.
  keySlot = std::clamp((keySlot < 0 ? n : keySlot) + delta, 0, n);
  float y = 0;
  // Adds up the heights below the slot with the same 0.8 spacing as MergeItem::GetPos.
  for (int i = 0; i < keySlot; ++i) y += 0.8f * mItemList[static_cast<size_t>(i)]->Height();
  mChooseItem->Move(Vec3(0, y, MergeItem::kChooseZ));
  // MoveListPos skips cubes marked as moving, so quick key presses would otherwise leave some of
  // them out of the new gap.
  for (MergeItem* item : mItemList) item->isMove = false;
  MoveListPos(keySlot);
}

void MergeMainGame::KeyDrop() {
  if (!mChooseItem || !mIsMove || isClick) return;
  // Without a chosen slot the cube lands on top, and the call below closes a gap that may still be
  // open.
  mInsertId = keySlot < 0 ? static_cast<int>(mItemList.size()) : keySlot;
  if (keySlot < 0) MoveListPos(mInsertId);
  keySlot = -1;
  mIsMove = false;
  MergeList();
}

// ---- per frame ----

void MergeMainGame::Update() {
  if (!started) return;
  RepairOverlaps();
  // Runs each frame of a drag, because CheckPos gives up while a cube is sliding and has to be
  // tried again.
  if (mIsMove && mChooseItem && !mCubeIsClick && isClick) CheckPos();
  if (!isClick) {
    if (engine::Input::GetKeyDown(engine::Key::Up)) KeySlot(1);
    if (engine::Input::GetKeyDown(engine::Key::Down)) KeySlot(-1);
    if (engine::Input::GetKeyDown(engine::Key::Space)) KeyDrop();
  }
}

// Separates two neighbours that ended up at nearly the same height, at most one pair per call. It
// also renumbers the cubes, so mListId follows the list order.
void MergeMainGame::RepairOverlaps() {
  for (size_t i = 0; i < mItemList.size(); ++i) mItemList[i]->mListId = static_cast<int>(i);
  const float h = ChooseHeight();
  for (size_t i = 0; i + 1 < mItemList.size(); ++i) {
    MergeItem* lower = mItemList[i];
    MergeItem* upper = mItemList[i + 1];
    // A cheap first test on the cached centres, in UI units; the next one compares the actual
    // positions.
    if (std::abs(upper->mYCenter - lower->mYCenter) >= 10) continue;
    // True when the upper cube is less than a tenth of h above the lower one, or below it: with h
    // 0.8 that is 0.08.
    if (upper->transform().position().y + 0.8f * h < lower->transform().position().y + 0.9f * h) {
      upper->transform().SetPosition(upper->transform().position() + Vec3(0, 0.8f * h, 0));
      upper->UpdatePos();
      // All cubes then slide to the places their indexes give them, since the lift above is only a
      // rough correction.
      for (size_t k = 0; k < mItemList.size(); ++k) mItemList[k]->RefreshPos(static_cast<int>(k));
      return;
    }
  }
}

// ---- the choose item ----

void MergeMainGame::CreateChooseItem(int num) {
  // When the column is over the line, no new cube is made and CheckDeath has opened the fail view.
  if (CheckDeath()) {
    mChooseItem = nullptr;
    return;
  }
  // mComboTime still holds the merges since the last drop, so three or more show the combo.
  if (mComboTime > 2 && mMainView && mMainView->mComboView) mMainView->mComboView->ShowView(mComboTime);
  // The score is compared only now, with the column at rest, so a chain can't raise the sub-stage
  // halfway.
  if (mMergePlayerData->Score() / mLevelMinScore >= 1) UpLevelMin();
  mChooseItem = nullptr;
  InitMaxMinId();
  // -1 means no value was asked for: a waiting lottery prize goes first, then a random value that
  // suits the column.
  if (num == -1 && pendingPrize > 0) {
    num = pendingPrize;
    pendingPrize = 0;
  }
  if (num == -1) num = ItemData::GetItemNum(minId, maxId);
  MergePlayerData& d = *mMergePlayerData;
  GuildView* guide = mMainView ? mMainView->mGuildView : nullptr;
  // The guided steps override the value so that the taught merges work out, and move the counter
  // on. From step 6 on the value stands.
  switch (d.IsFirst()) {
    case 0: num = 2; break;
    case 1: d.SetIsFirst(2); num = 8; break;
    case 2: d.SetIsFirst(3); num = 16; break;
    case 4:
      d.SetIsFirst(5);
      if (guide) guide->ShowView(3);
      num = 8;
      break;
    case 5:
      d.SetIsFirst(6);
      if (guide) guide->ShowView(4);
      break;
    default: break;
  }
  mChooseItem = CreateChooseItem(ItemData::GetItemMaterialId(num), num);
  lastChooseHeight = mChooseItem ? mChooseItem->Height() : lastChooseHeight;
  if (d.IsFirst() == 0 && mChooseItem && !mItemList.empty() && mMainView && mMainView->mGameView) {
    mMainView->mGameView->ShowGuildOne(mChooseItem->mYCenter, mItemList.back()->mYUp);
  }
  // The column has come to rest, so no cube counts as lifted when the next gap is opened.
  for (MergeItem* item : mItemList) item->mItemMoveStatus = ItemMoveStatus::Nomal;
  keySlot = -1;
}

MergeItem* MergeMainGame::CreateChooseItem(int size, int num) {
  // A stored skin id outside the loaded list falls back to the nearest valid one.
  const int skin = std::clamp(mMergePlayerData ? mMergePlayerData->Cubeskinid() : 0, 0,
                              std::max(0, static_cast<int>(m_ItemSkin.size()) - 1));
  if (m_ItemSkin.empty() || !m_ItemSkin[static_cast<size_t>(skin)]) return nullptr;
  engine::GameObject* go = m_ItemSkin[static_cast<size_t>(skin)]->Instantiate(m_ItemParent);
  SetLayer(go, stackLayer);
  MergeItem* item = go->GetComponent<MergeItem>();
  if (!item) return nullptr;
  item->InitItem(size, num);
  return item;
}

// Makes a column cube but doesn't add it to mItemList; the caller inserts it at id. The cubes
// below id must already be in the list, as the start height is summed from them.
MergeItem* MergeMainGame::CreateItem(int num, int id, bool isAnimation, bool isThree) {
  const int skin = std::clamp(mMergePlayerData ? mMergePlayerData->Cubeskinid() : 0, 0,
                              std::max(0, static_cast<int>(m_ItemSkin.size()) - 1));
  engine::GameObject* go = m_ItemSkin.at(static_cast<size_t>(skin))->Instantiate(m_ItemParent);
  SetLayer(go, stackLayer);
  MergeItem* item = go->GetComponent<MergeItem>();
  item->InitItem(ItemData::GetItemMaterialId(num), num, id, isAnimation, isThree);
  return item;
}

void MergeMainGame::LotteryCreateChoose(int num) {
  if (!mChooseItem) {
    // Merges are running (or the column is full): the prize waits for the next cube.
    pendingPrize = num;
    return;
  }
  // Replaces the waiting cube, so a gap opened for the old one is closed before the new one is
  // made.
  engine::GameObject::Destroy(&mChooseItem->gameObject());
  mChooseItem = nullptr;
  for (MergeItem* item : mItemList) {
    if (item->mItemMoveStatus == ItemMoveStatus::Up) {
      item->mItemMoveStatus = ItemMoveStatus::Nomal;
      item->RefreshPos(item->mListId);
    }
  }
  CreateChooseItem(num);
}

// ---- the gap and the drop ----

void MergeMainGame::CheckPos() {
  if (!mChooseItem) return;
  const float limit = BottomLimit();
  const float up = mChooseItem->mYUp, centre = mChooseItem->mYCenter;
  // -2 means no cube matched and the gap stays as it is, while -1 closes it.
  int target = -2;
  for (size_t k = 0; k < mItemList.size(); ++k) {
    const int i = static_cast<int>(k);
    MergeItem* item = mItemList[k];
    // The cached edges are out of date during a slide, and deciding on them would make the gap
    // jump back and forth.
    if (item->isMove) return;
    if (i == 0 && up < limit && isClick) {
      target = -1;
      break;
    }
    if (item->mItemMoveStatus == ItemMoveStatus::Up) {
      // The dragged cube has reached the middle of a lifted cube, so the gap moves above that one.
      if (up >= item->mYCenter) {
        target = i + 1;
        break;
      }
    } else {
      // A resting cube gives way when the dragged cube's upper edge is inside it or the dragged
      // centre is in its lower half.
      const bool inUpper = up >= item->mYCenter && up < item->mYUp;
      const bool centreLow = centre > item->mYDown && centre <= item->mYCenter;
      const bool upLow = up > item->mYDown && up <= item->mYCenter;
      if (inUpper || centreLow || upLow) {
        target = i;
        break;
      }
    }
  }
  if (target != -2) MoveListPos(target);
}

// Opens the gap at id: cubes from id upward are lifted by one step and those below are let down.
// With four cubes and id 2, cubes 2 and 3 go up; -1 or the column's size closes the gap.
void MergeMainGame::MoveListPos(int id) {
  const float step = 0.8f * ChooseHeight();
  for (size_t k = 0; k < mItemList.size(); ++k) {
    const int i = static_cast<int>(k);
    MergeItem* item = mItemList[k];
    // Skipped before the status changes, because MoveTo would ignore the request and the status
    // would no longer match the position.
    if (item->isMove) continue;
    const Vec3 p = item->transform().position();
    if (id == -1 || i < id) {
      if (item->mItemMoveStatus == ItemMoveStatus::Up) {
        item->mItemMoveStatus = ItemMoveStatus::Nomal;
        item->MoveTo(p - Vec3(0, step, 0));
      }
    } else if (item->mItemMoveStatus == ItemMoveStatus::Nomal) {
      item->mItemMoveStatus = ItemMoveStatus::Up;
      item->MoveTo(p + Vec3(0, step, 0));
    }
  }
}

int MergeMainGame::GetInsertId() {
  if (!mChooseItem) return -1;
  std::vector<float> centres;
  centres.reserve(mItemList.size());
  for (MergeItem* item : mItemList) centres.push_back(item->mYCenter);
  // Uses the centres as they stand with the gap open, so the lifted cubes count at their raised
  // height.
  return MergeColumn::InsertIndex(mChooseItem->mYCenter, mChooseItem->mYUp, BottomLimit(), centres);
}

void MergeMainGame::BackLisInitialPos() {
  if (mChooseItem) mChooseItem->BackInitialPos();
  const float step = 0.8f * ChooseHeight();
  for (MergeItem* item : mItemList) {
    if (item->mItemMoveStatus != ItemMoveStatus::Up) continue;
    item->mItemMoveStatus = ItemMoveStatus::Nomal;
    // Cleared so that MoveTo accepts the way back even in the middle of a slide.
    item->isMove = false;
    item->MoveTo(item->transform().position() - Vec3(0, step, 0));
  }
}

void MergeMainGame::MergeList() {
  if (mInsertId == -1 || !mChooseItem) return;
  MergePlayerData& d = *mMergePlayerData;
  GuildView* guide = mMainView ? mMainView->mGuildView : nullptr;
  switch (d.IsFirst()) {
    case 0:
      d.SetIsFirst(1);
      if (mMainView && mMainView->mGameView) mMainView->mGameView->HideGuildOne();
      mInsertId = 3;
      break;
    case 2:
      engine::Log::Info("mInsertId" + std::to_string(mInsertId));
      if (guide && mInsertId == 0) guide->ShowView(2);
      if (guide && mInsertId == 1) guide->ShowView(1);
      break;
    case 3:
      d.SetIsFirst(4);
      mInsertId = guide && guide->mPlayId == 1 ? 2 : 0;
      break;
    case 5: mInsertId = 2; break;
    default: break;
  }
  mInsertId = std::clamp(mInsertId, 0, static_cast<int>(mItemList.size()));
  MoveListPos(mInsertId);
  MergeItem* item = mChooseItem;
  lastChooseHeight = item->Height();
  mChooseItem = nullptr;
  mItemList.insert(mItemList.begin() + mInsertId, item);
  item->InsertAction(mInsertId);
  UiSounds::Play(UiSounds::kStackDrop);
  mComboTime = 0;
  mIsMove = CheckInsert();
  if (mIsMove) CreateChooseItem(-1);
}

// ---- merges ----

bool MergeMainGame::CheckInsert() {
  // Returns true when the column is at rest. Otherwise it starts one merge and returns false, and
  // the rest follows when the merged cube has appeared.
  if (mItemList.size() < 2) {
    engine::Log::Info("0");
    return true;
  }
  const std::optional<MergeColumn::Merge> m = Column().FindMerge();
  if (!m) {
    engine::Log::Info("3");
    return true;
  }
  engine::Log::Info(m->three >= 0 ? "2" : "1");
  mIsMove = false;
  MergeListAction(m->one, m->two, m->three);
  return false;
}

void MergeMainGame::MergeListAction(int one, int two, int three) {
  const MergeColumn column = Column();
  const MergeColumn::MergeResult r = column.Evaluate({one, two, three});
  MergeItem* base = mItemList[static_cast<size_t>(one)];
  base->MergeAction(nullptr);
  mItemList[static_cast<size_t>(two)]->MergeAction(base);
  if (three >= 0) mItemList[static_cast<size_t>(three)]->MergeAction(base);
  const int count = three >= 0 ? 3 : 2;
  mItemList.erase(mItemList.begin() + one, mItemList.begin() + one + count);
  AddScore(r.score);
  CheckTask(r.made.num);
  MergeItem* made = CreateItem(r.made.num, one, true, r.made.status == ItemStatus::One);
  mItemList.insert(mItemList.begin() + one, made);
  ++mComboTime;
  // Each link of a chain a little higher, as the combo count climbs.
  UiSounds::Play(UiSounds::kStackMerge, std::min(1.0f, 0.7f + 0.1f * static_cast<float>(mComboTime)));
  CreateMergeEffect(made->transform());
  if (mMergePlayerData->IsFirst() == 6 && r.made.num == MergeColumn::kTopValue) {
    mMergePlayerData->SetIsFirst(7);
    if (mMainView && mMainView->mGuildView) mMainView->mGuildView->ShowView(5);
  }
  for (size_t k = static_cast<size_t>(one) + 1; k < mItemList.size(); ++k) mItemList[k]->RefreshPos(static_cast<int>(k));
}

void MergeMainGame::AfterAppear() {
  // Called at the end of an appear animation, this either starts the next merge or unlocks input.
  mIsMove = CheckInsert();
  engine::Log::Info(mIsMove ? "True" : "False");
  if (!mIsMove) return;
  engine::Log::Info("!!!!!!!!!!!!!!!!");
  if (!mChooseItem) {
    CreateChooseItem(-1);
  } else if (mMergePlayerData->Score() / mLevelMinScore >= 1) {
    // A chain started by a removal: the waiting cube stays, but the score still counts.
    UpLevelMin();
  }
}

void MergeMainGame::CreateMergeEffect(engine::Transform& tra) {
  if (!m_MergeEffect) return;
  engine::GameObject* fx = m_MergeEffect->Instantiate(m_ItemParent);
  // Placed nearer to the camera than the cube, which would otherwise cover it.
  fx->transform().SetPosition(tra.position() + Vec3(0, 0, -0.6f));
  SetLayer(fx, stackLayer);
  const MergeItem* item = tra.gameObject().GetComponent<MergeItem>();
  const int id = item ? item->mMergeSize : 0;
  // The particles take the merged cube's colour, or white when its index has no entry in the
  // colour list.
  engine::Color c = id >= 0 && id < static_cast<int>(m_ItemColor.size()) ? m_ItemColor[static_cast<size_t>(id)].color
                                                                          : engine::Color::White();
  for (auto* ps : fx->GetComponentsInChildren<engine::ParticleSystem>()) ps->startColor = c;
}

// ---- score, levels, gifts ----

void MergeMainGame::AddScore(float score) {
  MergePlayerData& d = *mMergePlayerData;
  // Merge and removal points are both multiplied by the level here: two 8s are worth 16, which is
  // 32 at level 2.
  d.SetScore(d.Score() + ItemData::ItemScore(d.Level(), score));
  if (!mMainView) return;
  // The score may pass the threshold during a chain, so the slider is capped at full.
  mMainView->RefreshScoreSlider(mLevelMin, std::min(d.Score() / mLevelMinScore, 1.0f));
  mMainView->RefreshScore(d.Score());
}

void MergeMainGame::AddCoin(float coin) {
  mMergePlayerData->SetCoin(mMergePlayerData->Coin() + coin);
  if (mMainView) mMainView->RefreshCoinText();
}

// Starts the next sub-stage with a score of zero; points above the threshold are not carried over.
// After the third sub-stage the level goes up and the count returns to 0.
void MergeMainGame::UpLevelMin() {
  MergePlayerData& d = *mMergePlayerData;
  d.SetScore(0);
  ++mLevelMin;
  if (mLevelMin >= 3) {
    mLevelMin = 0;
    if (mMainView && mMainView->mWinView) mMainView->mWinView->ShowView();
    // Raised before the views are refreshed, so that they show the new level and its gifts.
    d.SetLevel(MergeColumn::NextLevel(d.Level()));
    if (mMainView && mMainView->mGameView) {
      mMainView->mGameView->RefreshLevelView();
      mMainView->mGameView->InitGiftView(ItemData::GetOneGift(d.Level()), ItemData::GetTwoGift(d.Level()));
    }
  }
  if (mMainView) {
    mMainView->RefreshScoreSlider(mLevelMin, 0);
    mMainView->RefreshScore(0);
  }
  CheckGift();
  // Last, because the threshold depends on the level that may just have changed.
  RefreshLevelMinScore();
}

void MergeMainGame::RefreshLevelMinScore() {
  // maxId is part of the formula, so a column that has reached higher values needs more points for
  // the same level.
  mLevelMinScore = ItemData::LevelMinScore(mMergePlayerData->Level(), maxId);
}

void MergeMainGame::CheckGift() {
  // Gifts belong to entering sub-stages 1 and 2; a new level starts at 0 and gives none here.
  if (mLevelMin > 2 || mLevelMin < 1 || CheckDeath()) return;
  const int level = mMergePlayerData->Level();
  const int type = mLevelMin == 1 ? ItemData::GetOneGift(level) : ItemData::GetTwoGift(level);
  GameView* g = mMainView ? mMainView->mGameView : nullptr;
  if (type == 1) {
    if (g) g->KeyAnimation(mLevelMin, mMergePlayerData->Keynum());
  } else if (type == 2) {
    if (g) {
      const std::vector<engine::Image*>& marker = mLevelMin == 1 ? g->mOneGift : g->mTwoGift;
      // Hides the gift's marker before the gift view opens.
      if (marker.size() > 1 && marker[1]) marker[1]->gameObject().SetActive(false);
    }
    if (mMainView && mMainView->mGiftView) mMainView->mGiftView->ShowView();
  }
}

// Tests the top cube's cached upper edge against the line. It also opens the fail view, so a call
// is more than a question.
bool MergeMainGame::CheckDeath() {
  if (mItemList.empty()) return false;
  if (mItemList.back()->mYUp <= DeathLineY()) return false;
  // Once per death: the fail view keeps its state while it is open.
  FailView* fail = mMainView ? mMainView->mFailView : nullptr;
  if (fail && !fail->IsShown()) fail->ShowView();
  return true;
}

void MergeMainGame::ListRemove(MergeItem* item, bool isAll) {
  GameView* g = mMainView ? mMainView->mGameView : nullptr;
  if (isAll) {
    float sum = 0;
    for (MergeItem* it : mItemList) sum += static_cast<float>(it->mMergeNum);
    UiSounds::Play(UiSounds::kStackClear);
    DestroyColumn(true);
    AddScore(sum * 8);
  } else {
    auto at = std::find(mItemList.begin(), mItemList.end(), item);
    if (at == mItemList.end()) return;
    mItemList.erase(at);
    AddScore(static_cast<float>(item->mMergeNum) * 4);
    UiSounds::Play(UiSounds::kStackClear, 0.7f);
    if (g) g->ShowBoomEffect(item->mYCenter);
    engine::GameObject::Destroy(&item->gameObject());
    for (size_t k = 0; k < mItemList.size(); ++k) mItemList[k]->RefreshPos(static_cast<int>(k));
  }
  if (mMergePlayerData->Score() / mLevelMinScore >= 1) UpLevelMin();
  // The cubes that closed up over the gap may now be equal neighbours: they merge like any others.
  if (!isAll && mIsMove) mIsMove = CheckInsert();
}

// Destroys the column's cubes and leaves the waiting cube alone. The list is emptied here, so no
// pointer to a destroyed cube stays in it.
void MergeMainGame::DestroyColumn(bool boom) {
  GameView* g = mMainView ? mMainView->mGameView : nullptr;
  for (MergeItem* it : mItemList) {
    if (boom && g) g->ShowBoomEffect(it->mYCenter);
    engine::GameObject::Destroy(&it->gameObject());
  }
  mItemList.clear();
}

void MergeMainGame::CheckTask(int num) {
  MergePlayerData& d = *mMergePlayerData;
  // Counts a merged cube only while the task is unfinished: task 7 asks for three cubes of 256.
  if (num == ItemData::GetTaskID(d.Taskid()) && d.Taskcomplect() < ItemData::GetTaskTime(d.Taskid())) {
    d.SetTaskcomplect(d.Taskcomplect() + 1);
    if (mMainView && mMainView->mBoxTaskTipView) mMainView->mBoxTaskTipView->RefreshView();
  }
}

// ---- after a failure ----

void MergeMainGame::StartGame() {
  if (engine::Camera* cam = engine::Camera::main()) {
    cam->transform().SetPosition({0, 3, -21.75f});
    cam->transform().SetEulerAngles({0, 0, 0});
    cam->orthographic = false;
  }
  gameObject().SetActive(true);
}

int MergeMainGame::Level() const { return mMergePlayerData ? mMergePlayerData->Level() : 1; }

int MergeMainGame::Score() const {
  return mMergePlayerData ? static_cast<int>(mMergePlayerData->Score()) : 0;
}

void MergeMainGame::ReviveGame() {
  DestroyColumn(true);
  // The chain that was running may have gone with its cubes, so input is opened here. Score, level
  // and sub-stage stay as they are.
  mIsMove = true;
  if (!mChooseItem) CreateChooseItem(-1);
}

void MergeMainGame::ReStart() {
  mComboTime = 0;
  MergePlayerData& d = *mMergePlayerData;
  // Back to the first level of the block: 8 becomes 6 and 4 becomes 1.
  d.SetLevel(MergeColumn::RestartLevel(d.Level()));
  // InitGame only adds cubes, so the old ones must be gone first.
  DestroyColumn(false);
  if (mChooseItem) engine::GameObject::Destroy(&mChooseItem->gameObject());
  mChooseItem = nullptr;
  mItemNumList.clear();
  // maxId only ever rises in MaxMin, so without this reset the old column's maximum would still
  // shape new values and thresholds.
  maxId = minId = 0;
  mLevelMin = 0;
  mIsMove = true;
  isClick = false;
  mCubeIsClick = true;
  pendingPrize = 0;
  InitGame();
}

void MergeMainGame::RefreshCubeSkin() {
  mComboTime = 0;
  std::vector<MergeItem*> old = mItemList;
  // Emptied first and refilled from the bottom, so each new cube takes its height from the new
  // cubes below it.
  mItemList.clear();
  for (size_t k = 0; k < old.size(); ++k) {
    // Passes on the special status, which the value alone wouldn't bring back for a cube made from
    // three, such as a 32.
    MergeItem* item = CreateItem(old[k]->mMergeNum, static_cast<int>(k), false, old[k]->mItemStatus == ItemStatus::One);
    mItemList.push_back(item);
  }
  for (MergeItem* it : old) engine::GameObject::Destroy(&it->gameObject());
  if (mChooseItem) {
    MergeItem* before = mChooseItem;
    mChooseItem = CreateChooseItem(before->mMergeSize, before->mMergeNum);
    // Keeps the waiting cube where it was, so a lifted cube doesn't jump back to its starting
    // place.
    if (mChooseItem) mChooseItem->Move(before->transform().position());
    engine::GameObject::Destroy(&before->gameObject());
  }
}

}  // namespace game
