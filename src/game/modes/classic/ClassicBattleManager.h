#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/CubeInfo.h"
#include "game/modes/classic/ClassicBoard.h"
#include "game/play/PlayMode.h"
#include "game/shell/MonoSingleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ClassicCube;

// The classic 4 × 4 sliding-tile game: swipes and keys, moves, the new tile after each move, failure,
// victory, the saved board and a one-step undo. Enabled while mode 4 runs (PlayModes).
class ClassicBattleManager : public MonoSingleton<ClassicBattleManager>, public PlayMode {
 public:
  // Scene values.
  int width = ClassicBoard::kWidth;
  int higth = ClassicBoard::kHeight;
  float dis = 20;  // swipe threshold, screen pixels
  int minNum = 1;  // a new tile's level is drawn from [minNum, maxNum); maxNum is also the revive limit
  int maxNum = 3;
  // The cell markers (their transforms give the positions); marker k → [k mod width, k div width].
  std::vector<engine::Ref<engine::GameObject>> squareList;
  // Shown while this controller runs (the HUD's undo control); may be left empty.
  engine::Ref<engine::GameObject> rollBackButton;

  // Set by code.
  std::vector<std::vector<engine::Vec3>> posList;  // [x][y] world position of each cell
  engine::Vec3 oldMousePos{0, 0, 0};
  bool isClick = false;
  bool isMove = false;
  bool isPause = true;
  bool isWin = false;
  std::optional<std::vector<CubeInfo>> oldCubeInfos;
  bool isClickUI = false;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartGame() override;
  void Again() override;
  void CleanGlobule();
  // A revive clears the small tiles (CleanGlobule).
  void Revive() override { CleanGlobule(); }
  void RollBack();
  void PauseGame() override { isPause = true; }
  void ContinueGame() override { isPause = false; }
  // The classic board has no props, no looks and no home of its own: the field's serve.
  void BaceHome() override;
  void CutBall(bool) override {}
  void WearLook(Look, std::string_view) override {}
  void EnterMode() override { SetEnabled(true); }
  void LeaveMode() override { SetEnabled(false); }
  bool IsPaused() const override { return isPause; }
  int Level() const override;
  int Score() const override;
  bool JudgeFailure();
  void Victory();
  engine::Vec3 GetPos(int x, int y) const;
  bool IsScope(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < higth; }

  // One move: 0 left, 1 right, 2 up, 3 down; anything else moves nothing.
  void Merge(int dirType);
  void SaveCubeInfo(bool isSaveOldList);
  // The board's levels as the move rule sees them.
  ClassicBoard Snapshot() const;

 private:
  void BuildPosList();
  void UpdateInput();
  ClassicCube* CreateCube(int x, int y, int level);
  engine::Routine CreateNext();

  engine::RoutineHandle spawnRoutine;
  std::vector<ClassicBoard::Step> steps;  // reused by every move
};

}  // namespace game
