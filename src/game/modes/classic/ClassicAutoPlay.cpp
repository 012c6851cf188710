#include "game/modes/classic/ClassicAutoPlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/play/FieldScreens.h"
#include "game/shell/UIManager.h"

namespace game {

void ClassicAutoPlay::Update() {
  if (!wanted_) return;
  ClassicBattleManager* c = gameObject().GetComponent<ClassicBattleManager>();
  if (!c || !c->isActiveAndEnabled() || c->isPause) return;
  if (UIManager::HasInstance() && FieldScreens::IsOverOpen()) {
    if (c->isWin && !c->Snapshot().IsLost()) {
      FieldScreens::CloseOver();  // a win: play on
      return;
    }
    engine::Log::Info("autoplay: game over after " + std::to_string(moves) + " moves, best tile " +
                      std::to_string(1 << bestLevel) + "; a new game");
    c->Again();
    FieldScreens::CloseOver();
    moves = 0;
    bestLevel = 0;
    return;
  }
  const ClassicBoard board = c->Snapshot();
  const auto dir = player.Choose(board);
  if (!dir) return;  // lost: the over screen comes with the controller's own check
  c->Merge(*dir);
  ++moves;
  // The snapshot predates Merge, so a tile made by this move is counted on the next move at the
  // earliest.
  if (board.MaxLevel() > bestLevel) {
    bestLevel = board.MaxLevel();
    if (bestLevel >= 6) {
      engine::Log::Info("autoplay: best tile " + std::to_string(1 << bestLevel) + " after " + std::to_string(moves) + " moves");
    }
  }
}

}  // namespace game
