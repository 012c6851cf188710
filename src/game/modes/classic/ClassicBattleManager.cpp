#include "game/modes/classic/ClassicBattleManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Require.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/UIEventSystem.h"
#include "game/data/GameData.h"
#include "game/modes/classic/ClassicCube.h"
#include "game/modes/classic/ClassicCubeManager.h"
#include "game/modes/classic/ClassicScore.h"
#include "game/play/FieldScreens.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayStage.h"
#include "game/shell/ObjectPool.h"


namespace game {

using engine::Input;
using engine::Key;
using engine::Vec3;

void ClassicBattleManager::Start() { BuildPosList(); }

void ClassicBattleManager::OnEnable() {
  if (engine::GameObject* b = rollBackButton.Get()) b->SetActive(true);
  // The HUD's classic variant: the props need a held piece, which this mode has none of.
  FieldScreens::ShowClassicHud();
}

void ClassicBattleManager::OnDisable() {
  if (engine::GameObject* b = rollBackButton.Get()) b->SetActive(false);
}

void ClassicBattleManager::BuildPosList() {
  // The scene builder gives one marker per cell; without them every tile would sit at the origin.
  engine::Require(squareList.size() == static_cast<size_t>(width * higth),
                  "ClassicBattleManager.squareList needs one marker per cell, set by the scene");
  posList.assign(width, std::vector<Vec3>(higth, Vec3(0)));
  for (size_t k = 0; k < squareList.size(); ++k) {
    // Markers run row by row: with a width of 4, k = 6 gives x = 2, y = 1.
    const int x = static_cast<int>(k) % width, y = static_cast<int>(k) / width;
    engine::GameObject* marker = squareList[k].Get();
    if (marker && IsScope(x, y)) posList[x][y] = marker->transform().position();
  }
}

// Gives the origin for a cell off the board, or for any cell before BuildPosList has filled
// posList.
Vec3 ClassicBattleManager::GetPos(int x, int y) const {
  if (!IsScope(x, y) || x >= static_cast<int>(posList.size()) || y >= static_cast<int>(posList[x].size())) return Vec3(0);
  return posList[x][y];
}

void ClassicBattleManager::Update() {
  if (isPause) return;
  UpdateInput();
}

void ClassicBattleManager::UpdateInput() {
  // Keys make one move each, unless the end-of-level screen is up (it blocks the pointer by itself).
  if (!FieldScreens::IsOverOpen()) {
    static constexpr struct {
      Key a, b;
      int dir;
    } kKeys[] = {{Key::Left, Key::A, 0}, {Key::Right, Key::D, 1}, {Key::Up, Key::W, 2}, {Key::Down, Key::S, 3}};
    for (const auto& k : kKeys) {
      if (Input::GetKeyDown(k.a) || Input::GetKeyDown(k.b)) {
        Merge(k.dir);
        return;
      }
    }
  }

  if (Input::touchSupported()) {
    if (Input::touchCount() > 0) {
      const engine::Touch t = Input::GetTouch(0);
      if (engine::IsPointerOverUI()) {
        isClickUI = true;
        return;
      }
      if (isClickUI && t.phase == engine::TouchPhase::Ended) {
        isClickUI = false;
        return;
      }
    }
  } else if (engine::IsPointerOverUI()) {
    return;
  }

  if (Input::GetMouseButtonDown(0)) {
    oldMousePos = Input::mousePosition();
    isClick = true;
  }
  if (Input::GetMouseButton(0) && isClick) {
    const Vec3 now = Input::mousePosition();
    const float dx = now.x - oldMousePos.x, dy = now.y - oldMousePos.y;
    if (std::sqrt(dx * dx + dy * dy) > dis) {
      int dir;
      // The longer axis decides and a tie goes to y: dx = 30, dy = -50 gives 3, which is down.
      if (std::abs(dx) > std::abs(dy)) {
        dir = dx > 0 ? 1 : 0;
      } else {
        dir = dy > 0 ? 2 : 3;
      }
      Merge(dir);
      isClick = false;  // one move per press
    }
  }
}

ClassicBoard ClassicBattleManager::Snapshot() const {
  ClassicBoard b;
  const auto& cm = ClassicCubeManager::Instance();
  for (int x = 0; x < ClassicBoard::kWidth; ++x) {
    for (int y = 0; y < ClassicBoard::kHeight; ++y) {
      if (ClassicCube* c = cm.Get(x, y)) {
        b.Set(x, y, c->levelNum);
        b.SetMerging(x, y, c->IsUpgrade);
      }
    }
  }
  return b;
}

// The grid changes at once while the tiles are still travelling to their targets, so until
// CreateNext resumes it is ahead of the picture. A direction that moves nothing sets no undo mark,
// does not pause and brings no new tile.
void ClassicBattleManager::Merge(int dirType) {
  ClassicBoard board = Snapshot();
  steps.clear();
  isMove = board.Move(static_cast<ClassicBoard::Direction>(dirType), &steps);
  auto& cm = ClassicCubeManager::Instance();
  // Marked before the loop adds any merge, so an undo returns to the score from before this move.
  if (isMove) ClassicScore::MarkUndo();
  // The board model worked out the move; replaying its steps in sweep order moves the tiles alike.
  for (const ClassicBoard::Step& s : steps) {
    ClassicCube* t = cm.Get(s.fromX, s.fromY);
    if (!t) continue;
    t->x = s.toX;
    t->y = s.toY;
    if (s.merge) {
      // The score takes the level the merge produces: two tiles of level 3 count as 4.
      ClassicScore::AddMerge(t->levelNum + 1);
      // The target has to be read before Set below puts t into that same cell.
      if (ClassicCube* u = cm.Get(s.toX, s.toY)) t->SetTargetCube(u);
    } else {
      t->SetTargetPos(GetPos(s.toX, s.toY));
    }
    cm.Set(s.toX, s.toY, t);
    cm.RemoveCube(s.fromX, s.fromY);
  }
  if (isMove) {
    isPause = true;
    spawnRoutine = StartRoutine(CreateNext());
    isMove = false;
  }
}

engine::Routine ClassicBattleManager::CreateNext() {
  co_await engine::WaitSeconds(ClassicCube::kMoveTime);
  // A merge that lands in this same frame must count before the board is judged and saved.
  co_await engine::WaitUntil{[] {
    for (const auto& column : ClassicCubeManager::Instance().cubeList) {
      for (const auto& cell : column) {
        if (ClassicCube* c = cell.Get(); c && c->IsUpgrade) return false;
      }
    }
    return true;
  }};
  const ClassicBoard board = Snapshot();
  int x = 0, y = 0;
  // When EmptyCell finds no cell no tile is made, but the loss test, the save and the end of the
  // pause still follow.
  if (board.EmptyCell(engine::Random::Range(0, board.EmptyCount()), &x, &y)) {
    CreateCube(x, y, engine::Random::Range(minNum, maxNum));
  }
  // Judged after the new tile, which may have filled the last gap and left no move.
  JudgeFailure();
  SaveCubeInfo(true);
  isPause = false;
}

ClassicCube* ClassicBattleManager::CreateCube(int x, int y, int level) {
  ClassicCube* c = ClassicCubeManager::Instance().Create(x, y);
  if (!c) return nullptr;
  c->Init(x, y, level, true);
  c->transform().SetPosition(GetPos(x, y));
  return c;
}

void ClassicBattleManager::StartGame() {
  // A new tile still due from the last board would land on this one.
  if (spawnRoutine) StopRoutine(spawnRoutine);
  spawnRoutine = {};
  if (posList.empty()) BuildPosList();
  FieldScreens::ShowClassicScore(ClassicScore::Current(), ClassicScore::Best());
  auto& cm = ClassicCubeManager::Instance();
  cm.Init();

  bool placed = false;
  if (const ModelInfo* m = GameData::Instance().ModelInfo(); m && !m->CubeDataList.empty()) {
    const std::vector<CubeInfo> saved = m->CubeDataList;
    for (const CubeInfo& info : saved) {
      const int x = static_cast<int>(std::lround(info.x)), y = static_cast<int>(std::lround(info.y));
      // A hand-edited or foreign save must not leave stray tiles off the board or two in one cell.
      if (!IsScope(x, y) || !cm.IsScope(x, y) || cm.Get(x, y)) {
        engine::Log::Warn("跳过无效的方块信息: level " + std::to_string(info.level) + " x " + std::to_string(info.x) +
                          " y " + std::to_string(info.y));
        continue;
      }
      placed |= CreateCube(x, y, info.level) != nullptr;
    }
  }
  if (!placed) {
    int px = -1, py = -1;
    for (int i = 0; i < 2; ++i) {
      int x, y;
      do {
        x = engine::Random::Range(0, width);
        y = engine::Random::Range(0, higth);
      } while (x == px && y == py);
      CreateCube(x, y, engine::Random::Range(1, 3));
      px = x;
      py = y;
    }
    SaveCubeInfo(true);
  }
  isPause = false;
  isWin = false;
  JudgeFailure();
}

void ClassicBattleManager::Again() {
  GameData& data = GameData::Instance();
  data.CleanScore();
  data.CleanBestLevel();
  ClassicScore::Reset();
  // Every tile of the old game goes back to the pool before the cells are emptied.
  ClassicCubeManager::Instance().RecycleAll();
  // StartGame restores whatever the save holds, so the save is rewritten after the recycling and
  // before that call.
  SaveCubeInfo(true);
  isPause = false;
  StartGame();
}

void ClassicBattleManager::BaceHome() { PlayModes::Stage().LeaveStage(); }

int ClassicBattleManager::Level() const {
  const ModelInfo* m = GameData::Instance().ModelInfo();
  return m ? m->Level : 1;
}

int ClassicBattleManager::Score() const { return ClassicScore::Current(); }

// Takes the tiles listed for maxNum off the grid and hands them to the pool. Saving with false
// drops the undo step, so RollBack does nothing until a later save keeps one.
void ClassicBattleManager::CleanGlobule() {
  auto& cm = ClassicCubeManager::Instance();
  for (ClassicCube* c : cm.GetCubeInLevelList(maxNum)) {
    cm.RemoveCube(c->x, c->y);
    c->Recycle();
  }
  SaveCubeInfo(false);
  isPause = false;
}

void ClassicBattleManager::RollBack() {
  if (!oldCubeInfos) return;
  ObjectPool::Instance()->UnspawnAll();
  ClassicCubeManager::Instance().CleanAllCube();
  std::vector<CubeInfo> before = std::move(*oldCubeInfos);
  oldCubeInfos.reset();
  // The earlier board goes back through the save, because StartGame reads it from there; the score
  // is undone first too, as StartGame shows it.
  GameData::Instance().SaveCubeInfo(std::move(before));
  ClassicScore::Undo();
  StartGame();
  // StartGame saves with true if the list placed no tile, which would set an undo step again.
  oldCubeInfos.reset();  // one step only
}

// Returns true on a loss even if the over screen could not be shown.
bool ClassicBattleManager::JudgeFailure() {
  if (!Snapshot().IsLost()) return false;
  FieldScreens::CloseTask();
  if (!FieldScreens::ShowOver(false, false)) engine::Log::Warn("没有OverPanel");
  return true;
}

// Opens the win screen once per game: isWin blocks further calls until StartGame clears it.
void ClassicBattleManager::Victory() {
  if (isWin) return;
  isWin = true;
  if (!FieldScreens::ShowOver(true, true)) engine::Log::Warn("没有OverPanel");
}

void ClassicBattleManager::SaveCubeInfo(bool isSaveOldList) {
  std::vector<CubeInfo> list;
  const auto& cm = ClassicCubeManager::Instance();
  for (int y = 0; y < ClassicBoard::kHeight; ++y) {
    for (int x = 0; x < ClassicBoard::kWidth; ++x) {
      if (ClassicCube* c = cm.Get(x, y)) {
        CubeInfo info;
        info.level = c->levelNum;
        info.x = static_cast<float>(x);
        info.y = static_cast<float>(y);
        list.push_back(info);
      }
    }
  }
  GameData& data = GameData::Instance();
  if (isSaveOldList) {
    const ModelInfo* m = data.ModelInfo();
    oldCubeInfos = m ? m->CubeDataList : std::vector<CubeInfo>{};
  } else {
    oldCubeInfos.reset();
  }
  data.SaveCubeInfo(std::move(list));
}

}  // namespace game
