#include "game/modes/field/FieldModel.h"

namespace game {

FieldModel::MergeResult FieldModel::Upgrade(int level, const Record& r) const {
  MergeResult m;
  if (lost) return m;
  m.level = level + 1;
  m.score = level;
  m.newBest = IsNewBest(m.level, r.bestLevel);
  m.opensMode = m.level >= kModeUnlockLevel && r.nowMode <= ToInt(r.mode) && r.nowMode < ToInt(GameType::CubeSZ);
  m.reachesGoal = !passing && r.goalLevel > 0 && m.level >= r.goalLevel;
  // Every third level pays its goal packet only to a first-time player.
  m.offersGoalPacket = m.reachesGoal && !(r.playLevel % 3 == 0 && !r.isFristJoin);
  return m;
}

bool FieldModel::PassesOnContinue(int level, int playLevel) const {
  // In long long: a level counter at its maximum must not wrap.
  return !lost && !passing && level >= static_cast<long long>(playLevel) + kContinuePassMargin;
}

bool FieldModel::BeginPass() {
  if (lost || passing) return false;
  passing = true;
  return true;
}

}  // namespace game
