// The background music follows the saved switch from the first frame of a new run.
#include <gtest/gtest.h>

#include <filesystem>

#include "FieldFixture.h"
#include "support/RecordEdit.h"

namespace {

TEST_F(FieldFixture, MusicFollowsTheSavedSwitchAfterARestart) {
  EXPECT_TRUE(Bm()->audioBG->enabled());  // a new save has music on
  testing_support::EditRecord().IsMucis = false;
  game::GameData::Instance().Save();
  game->Restart();
  Boot();
  EXPECT_FALSE(Bm()->audioBG->enabled());
  EXPECT_FALSE(Bm()->audioBG->isPlaying());
}

}  // namespace
