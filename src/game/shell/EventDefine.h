#pragma once

namespace game {

// Event identifiers of the game's bus.
struct EventDefine {
  static constexpr int UpdateUI = 1001;               // game data changed; screens refresh their figures
  static constexpr int UpdateBounceBallCount = 1002;  // the bounce-ball count changed
};

}  // namespace game
