#pragma once

#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

// Shown when the balls are spent and the table is at rest: revive once by video, or start again.
class BounceFailurePanel : public BasePanel {
 public:
  engine::Button* revive = nullptr;
  engine::Button* close = nullptr;
  // Read by the ball merge rule: no merge completes while a failure is shown.
  bool isFailure = false;

  void Start() override;
  void Show() override;
  void Revive();
  void ReviveSucceed();
  void Close() override;

 private:
  unsigned shownCount = 0;
};

}  // namespace game
