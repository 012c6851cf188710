#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/PlayerInfo.h"

namespace game {

// Brings a loaded record's members into the ranges the game relies on (counts not negative, the mode
// 1 to 6, selected looks that exist, indices that index), so a hand-edited or foreign save cannot drive
// play into undefined territory. The file is not rewritten for this: the next real change saves it.
class SaveClamp {
 public:
  // The highest level a piece has a number picture for (12 plain numbers, then 20 suffixes × 10).
  static constexpr int kMaxPieceLevel = 212;

  // Which look identifiers exist (the configuration tables answer); null accepts every identifier.
  struct Looks {
    std::function<bool(int)> ball, skin, bounceBall, bounceSkin, board;
  };

  // Returns "member was → now" for every member changed, empty when the record was already sane.
  static std::vector<std::string> Apply(PlayerInfo& p, const Looks& looks);
};

}  // namespace game
