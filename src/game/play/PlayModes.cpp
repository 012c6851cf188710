#include "game/play/PlayModes.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/modes/bounce/BounceBoard.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

// One row per mode: its controller, made on demand (make) or only looked up.
struct ModeRow {
  GameType type;
  PlayMode* (*get)(bool make);
};

template <class T>
PlayMode* Singleton(bool make) {
  if (!make && !T::HasInstance()) return nullptr;
  return T::Instance();
}

// The stacking mode lives under its own root, built inactive by the scene.
PlayMode* Stacking(bool) {
  if (!UIManager::HasInstance()) return nullptr;
  engine::GameObject* root = UIManager::Instance()->dieCubeDemo;
  return root ? root->GetComponent<MergeMainGame>() : nullptr;
}

constexpr std::array<ModeRow, 6> kModes = {{
    {GameType::Ball, &Singleton<BattleManager>},
    {GameType::Cube, &Singleton<BattleManager>},
    {GameType::CubeSZ, &Singleton<BattleManager>},
    {GameType::Classic, &Singleton<ClassicBattleManager>},
    {GameType::Bounce, &Singleton<BounceBattleManager>},
    {GameType::Stacking, &Stacking},
}};

PlayMode* Row(GameType mode, bool make) {
  for (const ModeRow& row : kModes) {
    if (row.type == mode) return row.get(make);
  }
  return nullptr;
}

}  // namespace

GameType PlayModes::RunningType() { return BattleManager::Instance()->gameType; }

void PlayModes::SetRunningType(GameType mode) { BattleManager::Instance()->gameType = mode; }

PlayMode* PlayModes::For(GameType mode) { return Row(mode, true); }

PlayMode* PlayModes::Find(GameType mode) { return Row(mode, false); }

PlayMode& PlayModes::Running() {
  PlayMode* mode = For(RunningType());
  return mode ? *mode : *BattleManager::Instance();
}

void PlayModes::Start(GameType mode) {
  PlayMode* chosen = For(mode);
  if (!chosen) return;
  if (mode != GameType::Stacking) Stage().SetStage(mode);
  for (const ModeRow& row : kModes) {
    if (PlayMode* other = row.get(false); other && other != chosen) other->LeaveMode();
  }
  chosen->EnterMode();
  chosen->StartGame();
}

PlayStage& PlayModes::Stage() { return *BattleManager::Instance(); }

engine::TextMesh* PlayModes::BounceCountText() {
  BounceBoard* board = BounceBattleManager::Instance()->bounceBoard.Get();
  return board ? board->count : nullptr;
}

}  // namespace game
