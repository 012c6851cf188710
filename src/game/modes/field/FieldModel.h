#pragma once

#include "game/data/GameType.h"

namespace game {

// The drop-and-merge field (modes 1, 2, 6) as numbers: which pieces merge, what a merge pays and opens,
// when a goal passes a level, and when a loss freezes the outcome. BattleManager and Cube feed it and
// show what it decides; tests use it alone.
class FieldModel {
 public:
  // A new level of 2048 or more opens the next mode.
  static constexpr int kModeUnlockLevel = 11;
  // After a continue, a piece this many levels above the play level passes it.
  static constexpr int kContinuePassMargin = 7;

  // What the mode's record says when a merge lands.
  struct Record {
    GameType mode = GameType::Ball;
    int playLevel = 1;   // the mode's Level
    int bestLevel = 0;   // the mode's BestLevel
    int goalLevel = 0;   // BallLevel of the play level's red-packet row; 0 when there is no row
    int nowMode = 1;     // the last mode opened
    bool isFristJoin = false;
  };

  // What one merge of two pieces of one level decides.
  struct MergeResult {
    int level = 0;                  // the survivor's new level
    int score = 0;                  // added to the mode's score: the level before the merge
    bool newBest = false;           // the mode's BestLevel becomes `level`
    bool opensMode = false;         // the next mode opens
    bool reachesGoal = false;       // the level's gate opens for this piece
    bool offersGoalPacket = false;  // the goal red packet is offered with it
  };

  // Two ordinary pieces merge when their levels are equal, while the field is not frozen.
  bool CanMerge(int level, int otherLevel) const { return !lost && level == otherLevel; }
  // Of two touching equal pieces the faster one (|vx| + |vy|) slides onto the other; a tie goes to the
  // one asked first.
  static bool IsMover(float ownSpeed, float otherSpeed) { return ownSpeed >= otherSpeed; }
  // Every fifth merge of the player's lifetime is reported.
  static bool ReportsMergeCount(int total) { return total > 0 && total % 5 == 0; }
  static bool IsNewBest(int level, int bestLevel) { return level > bestLevel; }

  // The decisions of a piece of `level` rising one level (a merge or a smoke ball). Changes nothing:
  // the gate opens only through BeginPass.
  MergeResult Upgrade(int level, const Record& r) const;
  // Whether a piece of `level` found on the field after a continue passes the play level.
  bool PassesOnContinue(int level, int playLevel) const;
  // Opens the gate of the play level: false when it is already open (one goal passes one level) or the
  // field is frozen.
  bool BeginPass();
  bool IsPassing() const { return passing; }
  // The next level has started: its own goal may pass it.
  void EndPass() { passing = false; }

  // A loss freezes the outcome: nothing merges, opens or pays until a revive or a restart.
  void Lose() { lost = true; }
  bool IsLost() const { return lost; }
  void Resume() { lost = false; }
  // A new game of the mode.
  void Reset() {
    lost = false;
    passing = false;
  }

 private:
  bool lost = false;
  bool passing = false;
};

}  // namespace game
