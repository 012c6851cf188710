#pragma once

#include "engine/core/Component.h"
#include "game/modes/classic/ClassicExpectimax.h"

namespace game {

// Plays the classic board by itself with the expectimax player whenever the board takes input, and
// starts a new game when one is lost; for the headless demo (--autoplay). Sits beside the controller.
class ClassicAutoPlay : public engine::Component {
 public:
  static void SetWanted(bool wanted) { wanted_ = wanted; }
  static bool wanted() { return wanted_; }

  void Update() override;

 private:
  static inline bool wanted_ = false;
  ClassicExpectimax player;
  int moves = 0;
  int bestLevel = 0;
};

}  // namespace game
