#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "game/modes/stacking/MergeColumn.h"
#include "game/play/PlayMode.h"

namespace engine {
class GameObject;
class Prefab;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

class MainView;
class MergeItem;
class MergePlayerData;

// The stacking mode's controller, on the mode's root: the column, the cube waiting in front of it,
// dragging and insertion, merge chains, score, levels, gifts, death, revive, restart and the guide.
// Its own screens (the views) pause it and take it home; the verbs of the shared screens start, revive
// and restart it.
class MergeMainGame : public engine::Component, public PlayMode {
 public:
  NM_COMPONENT_CLONE(MergeMainGame)

  engine::GameObject* mainPanel = nullptr;
  static inline MergeMainGame* mThis = nullptr;
  // The running game's player record; nullptr while no stacking game has woken.
  static MergePlayerData* PlayerData() { return mThis ? mThis->mMergePlayerData.get() : nullptr; }
  std::vector<engine::Material> m_ItemColor;
  engine::Material m_ItemColorful;
  std::vector<engine::Material> m_ItemNum;
  std::vector<const engine::Prefab*> m_ItemSkin;
  std::vector<engine::Sprite*> m_BgSkin;
  const engine::Prefab* m_OneAllEffect = nullptr;
  const engine::Prefab* m_MergeEffect = nullptr;
  engine::Transform* m_ItemParent = nullptr;
  MainView* mMainView = nullptr;
  std::shared_ptr<MergePlayerData> mMergePlayerData;
  MergeItem* mChooseItem = nullptr;
  bool mIsMove = true;
  std::vector<MergeItem*> mItemList;
  std::vector<int> mItemNumList;
  engine::Vec3 mLittleSize{0.8f, 0.8f, 0.8f};
  int mInsertId = 0;
  bool mCubeIsClick = true;
  float mLevelMinScore = 150;
  int mLevelMin = 0;
  int mComboTime = 0;
  int maxId = 0;
  int minId = 3;
  bool isClick = false;
  engine::Vec3 m_touchSPos{0, 0, 0};
  int stackLayer = 0;  // the layer every object of the mode draws on

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // PlayMode: the mode's root comes up in front of the camera.
  void StartGame() override;
  void PauseGame() override {}
  void ContinueGame() override {}
  void Revive() override { ReviveGame(); }
  void Again() override { ReStart(); }
  void BaceHome() override {}
  void CutBall(bool) override {}
  void WearLook(Look, std::string_view) override {}
  bool IsPaused() const override { return false; }
  int Level() const override;
  int Score() const override;

  void LoadData();
  void InitGame();
  void ItemEnter(bool isCube);
  void ItemEnter();
  void ItemMove();
  void ItemUp();
  void CreateChooseItem(int num);
  MergeItem* CreateChooseItem(int size, int num);
  MergeItem* CreateItem(int num, int id, bool isAnimation, bool isThree);
  void AddScore(float score);
  void AddCoin(float coin);
  bool CheckInsert();
  void MergeListAction(int one, int two, int three);
  void ListRemove(MergeItem* item, bool isAll);
  bool CheckDeath();
  void CheckGift();
  void UpLevelMin();
  void RefreshLevelMinScore();
  void InitMaxMinId();
  void CheckTask(int num);
  void ReviveGame();
  void ReStart();
  void RefreshCubeSkin();
  void RefreshSceneSkin() {}
  void LotteryCreateChoose(int num);
  int GetInsertId();
  void CheckPos();
  void MoveListPos(int id);
  void BackLisInitialPos();
  void MergeList();
  void CreateMergeEffect(engine::Transform& tra);

  // Desktop keys next to the touch: the chosen cube one slot up or down, and dropping it there.
  void KeySlot(int delta);
  void KeyDrop();
  // The end of a new cube's appear animation: the chain goes on, or the player may play again.
  void AfterAppear();
  // The column as numbers, in step with mItemList.
  MergeColumn Column() const;
  float BottomLimit() const;
  float DeathLineY() const;
  static void SetLayer(engine::GameObject* go, int layer);
  // The layer "Stacking", made on first use.
  static int StackLayer();

 private:
  bool CheckIsClickCube();
  void MoveChooseToPointer();
  void RepairOverlaps();
  void DestroyColumn(bool boom);
  float ChooseHeight() const;

  float lastChooseHeight = 0.8f;
  int keySlot = -1;       // the slot the keys picked, −1 when the keys have not moved the cube
  int pendingPrize = 0;   // a prize cube won while no cube was waiting
  int cameraMask = -1;    // the main camera's layers before the mode took it
  engine::Vec2 cameraShift{0, 0};
  float cameraFov = 60;
  static constexpr float kViewFov = 33;
  bool started = false;
};

}  // namespace game
