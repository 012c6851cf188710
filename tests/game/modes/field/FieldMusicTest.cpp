// The background music follows the saved switch from the first frame of a new run.
#include <gtest/gtest.h>

#include <filesystem>

#include "FieldFixture.h"

namespace {

TEST_F(FieldFixture, MusicFollowsTheSavedSwitchAfterARestart) {
  EXPECT_TRUE(Bm()->audioBG->enabled());  // a new save has music on
  game::GameData::Instance().PlayerInfo().IsMucis = false;
  game::GameData::Instance().Save();
  const std::filesystem::path keep = std::filesystem::temp_directory_path() / "nm-music-save.json";
  std::filesystem::copy_file(game->dataDir() / "persistentInfo.json", keep,
                             std::filesystem::copy_options::overwrite_existing);
  engine::World::ResetForTests();
  game::SingletonRegistry::ResetAll();
  game = std::make_unique<testing_support::GameHarness>();
  std::filesystem::copy_file(keep, game->dataDir() / "persistentInfo.json",
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(keep);
  Boot();
  EXPECT_FALSE(Bm()->audioBG->enabled());
  EXPECT_FALSE(Bm()->audioBG->isPlaying());
}

}  // namespace
