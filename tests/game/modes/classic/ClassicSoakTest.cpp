// The expectimax player plays the real classic controller from a fresh board, game after game, until it
// has made 2048: every move leaves the tiles, the board and the save in step, and making 2048 in classic
// mode opens the next mode once. NM_CLASSIC_SOAK_MOVES sets the move budget for longer runs (default 2500).
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/play/PlayModes.h"
#include "game/data/GameData.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/classic/ClassicBoard.h"
#include "game/modes/classic/ClassicCube.h"
#include "game/modes/classic/ClassicExpectimax.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/GamePanel.h"
#include "game/panels/OverPanel.h"
#include "game/shell/UIManager.h"
#include "support/GameHarness.h"
#include "ClassicBoards.h"
#include "support/RecordEdit.h"
#include "support/GameTest.h"

namespace {

using classic_test::IsBoardPlusOneNewTile;
using classic_test::LevelOf;

using game::ClassicBoard;

int SoakMoves() {
  const char* v = std::getenv("NM_CLASSIC_SOAK_MOVES");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 2500;
}

ClassicBoard SavedBoard(const testing_support::GameHarness& h) {
  ClassicBoard b;
  const nlohmann::json j = h.ReadJson("persistentInfo.json");
  for (const auto& e : j["ClassicInfo"]["CubeDataList"]) b.Set(e["x"].get<int>(), e["y"].get<int>(), e["level"].get<int>());
  return b;
}

int ActiveTiles() {
  int n = 0;
  for (auto* c : engine::World::Get().FindObjectsOfType<game::ClassicCube>()) n += c->gameObject().activeSelf();
  return n;
}


TEST(ClassicSoak, ExpectimaxPlayerMakes2048ThroughTheController) {
  testing_support::GameTest::ResetGlobals();
  testing_support::GameHarness h(31);
  h.LoadMain();
  h.Frames(3);
  testing_support::EditRecord().nowMode = 4;  // classic is the newest mode open
  game::BattleManager* field = game::BattleManager::Instance();
  field->gameType = game::GameType::Classic;
  game::PlayModes::Start();
  game::ClassicBattleManager* c = game::ClassicBattleManager::Instance();
  if (!c->enabled()) {
    c->SetEnabled(true);
    c->StartGame();
  }
  game::UIManager::Get<game::GamePanel>()->Show();
  h.Frames(1);

  // A fixed depth instead of a time budget, so the seeded run is the same on every machine.
  game::ClassicExpectimax::Settings settings;
  settings.budgetMs = 0;
  settings.maxDepth = 3;
  game::ClassicExpectimax player(settings);
  const int budget = SoakMoves();
  int moves = 0, games = 1, best = 0;
  bool made2048 = false;
  while (moves < budget && !made2048) {
    const ClassicBoard before = c->Snapshot();
    const auto dir = player.Choose(before);
    if (!dir) {
      // Lost: the screen says so; a new game, as a player would start one.
      ASSERT_TRUE(game::UIManager::Get<game::OverPanel>()->IsOpen()) << "move " << moves;
      c->Again();
      game::UIManager::Get<game::OverPanel>()->Close();
      h.Frames(2);
      ++games;
      continue;
    }
    ClassicBoard model = before;
    ASSERT_TRUE(model.Move(*dir));
    c->Merge(*dir);
    ++moves;
    for (int f = 0; f < 60 && c->isPause; ++f) h.Frames(1);
    ASSERT_FALSE(c->isPause) << "move " << moves;
    const ClassicBoard after = c->Snapshot();
    ASSERT_TRUE(IsBoardPlusOneNewTile(model, after)) << "move " << moves;
    ASSERT_EQ(ActiveTiles(), 16 - after.EmptyCount()) << "move " << moves;
    if (moves % 25 == 0 || after.MaxLevel() >= 11) {
      ASSERT_EQ(SavedBoard(h), after) << "move " << moves;
    }
    best = std::max(best, after.MaxLevel());
    made2048 = after.MaxLevel() >= 11;
  }
  std::printf("classic soak: best tile %d after %d moves in %d games\n", 1 << best, moves, games);
  ASSERT_TRUE(made2048) << "best tile " << (1 << best) << " after " << moves << " moves in " << games << " games";
  EXPECT_EQ(game::GameData::Instance().PlayerInfo().nowMode, 5);
  EXPECT_EQ(h.ReadJson("persistentInfo.json")["nowMode"].get<int>(), 5);
  EXPECT_FALSE(game::UIManager::Get<game::OverPanel>()->IsOpen());
}

}  // namespace
