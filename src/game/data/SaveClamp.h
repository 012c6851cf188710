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
  // The most pieces one mode's saved field may bring back. A field is 4.9 units wide and a map 12.8 tall,
  // and play is lost once pieces pile past the failure line, so play leaves far fewer than this (the
  // classic board holds 16); a save with more is not the game's own.
  static constexpr int kMaxPieces = 200;
  // Two pieces whose centres are closer than this overlap by more than half the smallest piece (size 1);
  // play never leaves them so, and the physics would have to push them apart all at once.
  static constexpr float kMinPieceSpacing = 0.5f;

  // Which look identifiers exist (the configuration tables answer); null accepts every identifier.
  struct Looks {
    std::function<bool(int)> ball, skin, bounceBall, bounceSkin, board;
  };

  // Returns "member was → now" for every member changed, empty when the record was already sane.
  // droppedPieces (when given) says whether playable pieces were left out (over the cap or on top of
  // another), which loses what the file holds.
  static std::vector<std::string> Apply(PlayerInfo& p, const Looks& looks, bool* droppedPieces = nullptr);
};

}  // namespace game
