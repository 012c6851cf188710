// The field's rules without the scene: what a merge pays and opens, when a goal passes a level, and what
// a loss freezes.
#include <gtest/gtest.h>

#include "game/modes/field/FieldModel.h"

namespace {

using game::FieldModel;
using game::GameType;

FieldModel::Record At(GameType mode, int playLevel, int goalLevel, int nowMode = 1, int bestLevel = 0,
                      bool firstJoin = false) {
  FieldModel::Record r;
  r.mode = mode;
  r.playLevel = playLevel;
  r.goalLevel = goalLevel;
  r.nowMode = nowMode;
  r.bestLevel = bestLevel;
  r.isFristJoin = firstJoin;
  return r;
}

TEST(FieldModelTest, WhatOneMergeDecides) {
  struct Case {
    const char* what;
    int level;
    FieldModel::Record record;
    int newLevel, score;
    bool newBest, opensMode, reachesGoal, offersPacket;
  };
  const Case cases[] = {
      {"two 3s make a 4 and pay 3", 3, At(GameType::Ball, 1, 8, 1, 5), 4, 3, false, false, false, false},
      {"a new best level", 5, At(GameType::Ball, 1, 8, 1, 5), 6, 5, true, false, false, false},
      {"the goal passes the level with its packet", 7, At(GameType::Ball, 1, 8), 8, 7, true, false, true, true},
      {"beyond the goal still reaches it", 9, At(GameType::Ball, 1, 8), 10, 9, true, false, true, true},
      {"every third level keeps its packet", 8, At(GameType::Ball, 3, 9), 9, 8, true, false, true, false},
      {"except for a first-time player", 8, At(GameType::Ball, 3, 9, 1, 0, true), 9, 8, true, false, true, true},
      {"a level without a goal row", 12, At(GameType::Ball, 40, 0), 13, 12, true, true, false, false},
      {"2048 in ball mode opens cube mode", 10, At(GameType::Ball, 5, 12, 1), 11, 10, true, true, false, false},
      {"2048 in ball mode once cube mode is open", 10, At(GameType::Ball, 5, 12, 2), 11, 10, true, false, false,
       false},
      {"2048 in cube mode opens stacking", 10, At(GameType::Cube, 5, 12, 2), 11, 10, true, true, false, false},
      {"CubeSZ is the last mode", 10, At(GameType::CubeSZ, 5, 12, 6), 11, 10, true, false, false, false},
      {"below 2048 opens nothing", 9, At(GameType::Ball, 5, 12, 1), 10, 9, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FieldModel model;
    const FieldModel::MergeResult m = model.Upgrade(c.level, c.record);
    EXPECT_EQ(m.level, c.newLevel);
    EXPECT_EQ(m.score, c.score);
    EXPECT_EQ(m.newBest, c.newBest);
    EXPECT_EQ(m.opensMode, c.opensMode);
    EXPECT_EQ(m.reachesGoal, c.reachesGoal);
    EXPECT_EQ(m.offersGoalPacket, c.offersPacket);
  }
}

TEST(FieldModelTest, WhichPiecesMerge) {
  struct Case {
    int a, b;
    bool lost, merges;
  };
  const Case cases[] = {{3, 3, false, true}, {3, 4, false, false}, {1, 1, false, true}, {3, 3, true, false}};
  for (const Case& c : cases) {
    FieldModel model;
    if (c.lost) model.Lose();
    EXPECT_EQ(model.CanMerge(c.a, c.b), c.merges) << c.a << " " << c.b << " lost " << c.lost;
  }
  // The faster piece slides; a tie goes to the one asked first.
  EXPECT_TRUE(FieldModel::IsMover(2.0f, 1.0f));
  EXPECT_TRUE(FieldModel::IsMover(0.0f, 0.0f));
  EXPECT_FALSE(FieldModel::IsMover(0.5f, 1.0f));
  EXPECT_TRUE(FieldModel::ReportsMergeCount(10));
  EXPECT_FALSE(FieldModel::ReportsMergeCount(11));
}

// One goal passes exactly one level: the gate of a level opens once, however often a continue looks for
// the goal piece again, and the next level's own goal passes it in turn.
TEST(FieldModelTest, OneGoalPassesOneLevel) {
  FieldModel model;
  const FieldModel::Record level1 = At(GameType::Ball, 1, 8);
  ASSERT_TRUE(model.Upgrade(7, level1).reachesGoal);
  EXPECT_TRUE(model.BeginPass());
  // While the gate opens: another goal merge, or a continue finding the goal piece, passes nothing more.
  EXPECT_FALSE(model.Upgrade(7, level1).reachesGoal);
  EXPECT_FALSE(model.PassesOnContinue(8, 1));
  EXPECT_FALSE(model.BeginPass());
  model.EndPass();
  // Level 2 has begun: its own goal passes it.
  EXPECT_TRUE(model.Upgrade(8, At(GameType::Ball, 2, 9)).reachesGoal);
  EXPECT_TRUE(model.PassesOnContinue(9, 2));
  EXPECT_FALSE(model.PassesOnContinue(8, 2));
  EXPECT_TRUE(model.BeginPass());
}

TEST(FieldModelTest, ALossFreezesTheOutcomeUntilReviveOrRestart) {
  FieldModel model;
  model.Lose();
  const FieldModel::Record r = At(GameType::Ball, 1, 8, 1);
  EXPECT_EQ(model.Upgrade(10, r).level, 0);  // nothing rises, pays or opens
  EXPECT_FALSE(model.Upgrade(10, r).opensMode);
  EXPECT_FALSE(model.PassesOnContinue(9, 1));
  EXPECT_FALSE(model.BeginPass());
  model.Resume();
  EXPECT_EQ(model.Upgrade(10, r).level, 11);
  EXPECT_TRUE(model.BeginPass());
  model.Lose();
  model.Reset();  // a restart clears the loss and the open gate
  EXPECT_FALSE(model.IsLost());
  EXPECT_FALSE(model.IsPassing());
}

}  // namespace
