#pragma once

namespace game {

// The classic game's score, as 4 x 4 players expect it: the sum of the values of the tiles made by
// merges, with the best score beside it. Both live in the settings file, so the save keeps its layout;
// the score before the last move is held for the undo.
class ClassicScore {
 public:
  static int Current();
  static int Best();
  // A merge made a tile of this level (its value is 2 to the power level).
  static void AddMerge(int newLevel);
  // The move about to be played can be taken back to the score it starts from.
  static void MarkUndo();
  static void Undo();
  // A new game.
  static void Reset();

 private:
  static void Set(int score);
};

}  // namespace game
