#include "game/play/PlayModes.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/classic/ClassicPalette.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ClassicBoards.h"
#include "content/classic/ClassicContent.h"
#include "content/panels/hud/HudPanels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/storage/SaveWriter.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/modes/classic/ClassicCube.h"
#include "game/modes/classic/ClassicCubeManager.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/GamePanel.h"
#include "game/panels/OverPanel.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/UIManager.h"
#include "support/GameHarness.h"
#include "ClassicBoards.h"
#include "support/RecordEdit.h"
#include "support/GameTest.h"

namespace {

using classic_test::IsBoardPlusOneNewTile;
using classic_test::LevelOf;

using game::ClassicBattleManager;
using game::ClassicBoard;
using Rows = std::array<int, 16>;  // shown numbers, top row (y = 3) first, 0 = empty


// Turns the picture-like row order into board coordinates: index 0 is x 0, y 3 (top left) and
// index 12 is x 0, y 0 (bottom left). Shown numbers become levels, so 2048 is stored as 11.
ClassicBoard BoardOf(const Rows& rows) {
  ClassicBoard b;
  for (int i = 0; i < 16; ++i) b.Set(i % 4, 3 - i / 4, LevelOf(rows[i]));
  return b;
}

// Lists occupied cells from the bottom row up, left to right; level 0 means empty and is left out.
// A tile at the bottom left is therefore the first entry.
std::vector<game::CubeInfo> SaveListOf(const ClassicBoard& b) {
  std::vector<game::CubeInfo> out;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      if (!b.Get(x, y)) continue;
      game::CubeInfo info;
      info.level = b.Get(x, y);
      info.x = static_cast<float>(x);
      info.y = static_cast<float>(y);
      out.push_back(info);
    }
  }
  return out;
}

// The main scene with the HUD and the classic content, in classic mode, the way the home screen enters it.
class ClassicGame {
 public:
  // With a save file, the game starts over that file, as a phone restarting the app would.
  explicit ClassicGame(unsigned seed = 7, const std::filesystem::path& save = {}) : harness(seed) {
    // The file must be in place before LoadMain(), which starts the game that reads it.
    if (!save.empty()) {
      std::filesystem::create_directories(harness.dataDir());
      std::filesystem::copy_file(save, harness.dataDir() / "persistentInfo.json",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    harness.LoadMain();
    harness.Frames(3);
  }

  void Enter() {
    game::BattleManager* field = game::BattleManager::Instance();
    field->gameType = game::GameType::Classic;
    game::PlayModes::Start();
    ClassicBattleManager* c = Classic();
    if (!c->enabled()) {  // until the play field hands over by itself
      c->SetEnabled(true);
      c->StartGame();
    }
    game::UIManager::Get<game::GamePanel>()->Show();
    harness.Frames(1);
  }

  // Puts a board in place as a restored save would, then lets the pop animations settle.
  void SetBoard(const Rows& rows) {
    // Live tiles go first, so that none of the previous board remains when StartGame() builds
    // tiles from the saved list.
    game::ClassicCubeManager::Instance().RecycleAll();
    game::GameData::Instance().SaveCubeInfo(SaveListOf(BoardOf(rows)));
    Classic()->StartGame();
    harness.Seconds(0.6f);
  }

  static ClassicBattleManager* Classic() { return ClassicBattleManager::Instance(); }
  static ClassicBoard Board() { return Classic()->Snapshot(); }

  // The board as the save file on disk holds it.
  ClassicBoard SavedBoard() const {
    // Cells absent from the file stay 0, so a tile missing on disk shows up as a difference from
    // Board().
    ClassicBoard b;
    const nlohmann::json j = harness.ReadJson("persistentInfo.json");
    for (const auto& e : j["ClassicInfo"]["CubeDataList"]) {
      b.Set(e["x"].get<int>(), e["y"].get<int>(), e["level"].get<int>());
    }
    return b;
  }

  // A drag in screen pixels from the middle of the board, one frame per point.
  void Drag(std::vector<engine::Vec2> offsets) {
    // Offsets are measured from this start point, not from the previous point: {-60, 0} then
    // {-200, 0} ends 200 pixels to the left. The list must not be empty, since the release uses
    // its last entry.
    const engine::Vec2 start(360, 520);
    engine::Input::PointerDown(start);
    harness.Frames(1);
    for (engine::Vec2 o : offsets) {
      engine::Input::PointerMove(start + o);
      harness.Frames(1);
    }
    engine::Input::PointerUp(start + offsets.back());
    harness.Frames(1);
  }
  void Key(engine::Key k) {
    engine::Input::KeyDown(k);
    harness.Frames(1);
    engine::Input::KeyUp(k);
    harness.Frames(1);
  }
  // Long enough for the slide and pop of one move to finish before a board is compared.
  void Settle() { harness.Seconds(0.6f); }

  static int ActiveTiles() {
    int n = 0;
    for (auto* c : engine::World::Get().FindObjectsOfType<game::ClassicCube>()) n += c->gameObject().activeSelf();
    return n;
  }
  static bool OverOpen() { return game::UIManager::Get<game::OverPanel>()->IsOpen(); }

  testing_support::GameHarness harness;
};


TEST(ClassicBattleManager, SwipesAndKeysMoveOncePerPressAndSaveTheBoard) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g;
  g.Enter();
  g.SetBoard({0, 0, 0, 0,  //
              0, 0, 0, 0,  //
              0, 0, 0, 0,  //
              2, 2, 2, 0});

  // Shorter than 20 pixels: nothing.
  g.Drag({{-8, 0}, {-15, 0}});
  g.Settle();
  EXPECT_EQ(g.Board(), BoardOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 0}));

  // A long press that goes on far to the left and then up makes one move, to the left.
  ClassicBoard expected = BoardOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2, 0, 0});
  g.Drag({{-60, 0}, {-200, 0}, {-200, 300}, {100, 300}});
  g.Settle();
  ClassicBoard now = g.Board();
  EXPECT_TRUE(IsBoardPlusOneNewTile(expected, now));
  EXPECT_EQ(g.SavedBoard(), now);
  EXPECT_EQ(g.ActiveTiles(), 3);

  // The keys: left, right, up and down each make a move of their own direction.
  const std::pair<engine::Key, int> keys[] = {
      {engine::Key::Right, ClassicBoard::Right}, {engine::Key::W, ClassicBoard::Up},
      {engine::Key::A, ClassicBoard::Left}, {engine::Key::Down, ClassicBoard::Down}};
  for (const auto& [key, dir] : keys) {
    ClassicBoard model = g.Board();
    const bool changes = model.Move(ClassicBoard::Direction(dir));
    g.Key(key);
    g.Settle();
    if (changes) {
      EXPECT_TRUE(IsBoardPlusOneNewTile(model, g.Board())) << "direction " << dir;
    } else {
      EXPECT_EQ(g.Board(), model) << "direction " << dir;
    }
    EXPECT_EQ(g.SavedBoard(), g.Board());
  }
}

TEST(ClassicBattleManager, SwipeThatChangesNothingKeepsSaveAndUndo) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g;
  g.Enter();
  g.SetBoard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0});
  g.SetBoard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 2, 0, 0});
  g.Classic()->SaveCubeInfo(true);  // an undo step to keep
  const ClassicBoard afterMove = g.Board();
  ASSERT_TRUE(g.Classic()->oldCubeInfos.has_value());
  const auto undo = *g.Classic()->oldCubeInfos;

  // Left and down move nothing on this board.
  g.Drag({{-100, 0}});
  g.Settle();
  g.Key(engine::Key::S);
  g.Settle();
  EXPECT_EQ(g.Board(), afterMove);
  EXPECT_EQ(g.SavedBoard(), afterMove);
  ASSERT_TRUE(g.Classic()->oldCubeInfos.has_value());
  EXPECT_EQ(*g.Classic()->oldCubeInfos, undo);
  EXPECT_FALSE(g.Classic()->isPause);
}

TEST(ClassicBattleManager, UndoButtonRestoresTheBoardBeforeTheLastMoveOnce) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g;
  g.Enter();
  engine::GameObject* undo = g.harness.Find("GamePanel/undoBtn");
  ASSERT_NE(undo, nullptr);
  EXPECT_TRUE(undo->activeSelf());  // shown in classic mode, and the props are not
  EXPECT_FALSE(game::UIManager::Get<game::GamePanel>()->leftProp->gameObject().activeSelf());
  EXPECT_FALSE(game::UIManager::Get<game::GamePanel>()->rightProp->gameObject().activeSelf());

  const Rows start = {0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 2, 2, 0, 8};
  g.SetBoard(start);
  g.Key(engine::Key::Left);
  g.Settle();
  g.Key(engine::Key::Up);
  g.Settle();
  const ClassicBoard beforeLast = [&] {
    // The board right after the first move's new tile: what the second move started from.
    ClassicBoard b;
    for (const auto& info : *g.Classic()->oldCubeInfos) b.Set(static_cast<int>(info.x), static_cast<int>(info.y), info.level);
    return b;
  }();
  ASSERT_NE(g.Board(), beforeLast);

  ASSERT_TRUE(g.harness.Click("GamePanel/undoBtn"));
  EXPECT_EQ(g.Board(), beforeLast);
  EXPECT_EQ(g.SavedBoard(), beforeLast);
  EXPECT_EQ(g.ActiveTiles(), 16 - beforeLast.EmptyCount());

  ASSERT_TRUE(g.harness.Click("GamePanel/undoBtn"));  // one step only
  g.Settle();
  EXPECT_EQ(g.Board(), beforeLast);
  EXPECT_EQ(g.SavedBoard(), beforeLast);

  // Leaving the mode hides the control.
  g.Classic()->SetEnabled(false);
  EXPECT_FALSE(undo->activeSelf());
}

// One board and whether it should be lost. With a direction in move, the board must still be
// playable before that move.
struct FailureCase {
  const char* name;
  Rows rows;
  int move;  // −1: judged at start
  bool lost;
};

const FailureCase kFailureCases[] = {
    {"full, equal pair side by side", {2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 2, 8}, -1, false},
    {"full, equal pair one above the other", {2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 8, 4, 4, 2, 8, 2}, -1, false},
    {"full, no equal pair", {2, 4, 2, 4, 4, 2, 4, 2, 2, 4, 2, 4, 4, 2, 4, 2}, -1, true},
    // Left fills the last gap with the new tile, whose neighbours are 32 and 64: lost at once.
    {"lost by the new tile", {8, 16, 8, 16, 16, 8, 16, 8, 8, 16, 8, 64, 128, 256, 0, 32}, ClassicBoard::Left, true},
};

TEST(ClassicBattleManager, FullBoardIsLostOnlyWithoutEqualNeighbours) {
  for (const FailureCase& c : kFailureCases) {
    testing_support::GameTest::ResetGlobals();
    ClassicGame g;
    g.Enter();
    g.SetBoard(c.rows);
    if (c.move >= 0) {
      EXPECT_FALSE(g.OverOpen()) << c.name;
      g.Classic()->Merge(c.move);
      g.Settle();
      EXPECT_EQ(g.Board().EmptyCount(), 0) << c.name;
    }
    EXPECT_EQ(g.OverOpen(), c.lost) << c.name;
    EXPECT_EQ(g.Classic()->JudgeFailure(), c.lost) << c.name;
    EXPECT_FALSE(g.Classic()->isPause) << c.name;  // the screen itself blocks input
  }
}

TEST(ClassicBattleManager, VictoryOncePerGameAndUnlockOnlyUpToClassic) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g;
  g.Enter();
  game::OverPanel* over = game::UIManager::Get<game::OverPanel>();

  // Two tiles reach 32768 in one move: one victory screen.
  g.SetBoard({0, 0, 0, 0, 0, 0, 0, 0, 16384, 16384, 0, 0, 16384, 16384, 0, 0});
  EXPECT_FALSE(g.OverOpen());
  g.Key(engine::Key::Left);
  g.Settle();
  EXPECT_TRUE(g.OverOpen());
  EXPECT_TRUE(over->isVictory && over->isWin);
  EXPECT_TRUE(g.Classic()->isWin);
  over->Close();
  // The two 32768 tiles merge as well: no second screen in this game.
  g.Key(engine::Key::Down);
  g.Settle();
  EXPECT_EQ(g.Board().Get(0, 0), 16);
  EXPECT_FALSE(g.OverOpen());

  // A new game may win again.
  g.Classic()->Again();
  EXPECT_FALSE(g.Classic()->isWin);

  struct UnlockCase {
    int nowMode, expected;
  };
  for (const UnlockCase u : {UnlockCase{3, 4}, UnlockCase{4, 5}, UnlockCase{5, 5}, UnlockCase{6, 6}}) {
    testing_support::EditRecord().nowMode = u.nowMode;
    g.SetBoard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1024, 1024, 0, 0});
    g.Key(engine::Key::Left);
    g.Settle();
    ASSERT_EQ(g.Board().Get(0, 0), 11);
    EXPECT_EQ(game::GameData::Instance().PlayerInfo().nowMode, u.expected) << "nowMode " << u.nowMode;
    EXPECT_EQ(g.harness.ReadJson("persistentInfo.json")["nowMode"].get<int>(), u.expected);
  }
  EXPECT_TRUE(engine::Log::Contains("模式++"));
}

TEST(ClassicBattleManager, MergedTileShowsItsLevelAndTheFlashGoesBack) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g;
  g.Enter();
  g.SetBoard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1024, 1024, 0, 2048});
  engine::Mesh* normal = game::ClassicCubeManager::Instance().Get(0, 0)->mesh->mesh;
  g.Key(engine::Key::Left);
  g.harness.Seconds(0.3f);
  auto active = [] { return game::ObjectPool::Instance()->GetSubPoolActive("Explode").value_or(std::vector<engine::GameObject*>{}).size(); };
  EXPECT_EQ(active(), 1u);
  g.Settle();
  struct Look {
    int x, y, level;
    bool special;
  };
  for (const Look l : {Look{0, 0, 11, true}, Look{1, 0, 11, true}}) {
    game::ClassicCube* c = game::ClassicCubeManager::Instance().Get(l.x, l.y);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->levelNum, l.level);
    EXPECT_EQ(c->material->mainTexture,
              engine::Resources::Load<engine::Texture>(game::ClassicPalette::TexturePath(l.level)));
    const engine::Color want = game::ClassicPalette::Fill(l.level);
    EXPECT_NEAR(c->material2->color.r, want.r, 1e-3);
    EXPECT_NEAR(c->material2->color.b, want.b, 1e-3);
    EXPECT_EQ(c->mesh->mesh != normal, l.special);
    EXPECT_NEAR(c->transform().localScale().x, c->size, 1e-3);
  }
  // 2048 + 2048: the new 4096 tile gets the normal shape back.
  g.Key(engine::Key::Left);
  g.Settle();
  game::ClassicCube* merged = game::ClassicCubeManager::Instance().Get(0, 0);
  EXPECT_EQ(merged->levelNum, 12);
  EXPECT_EQ(merged->mesh->mesh, normal);
  g.harness.Seconds(1.2f);
  EXPECT_EQ(active(), 0u);  // the flash gave itself back
}

TEST(ClassicBattleManager, RandomPlayKeepsTilesBoardAndSaveInStep) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g(23);
  g.Enter();
  const engine::Key keys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Up, engine::Key::Down};
  for (int i = 0; i < 150; ++i) {
    const ClassicBoard before = g.Board();
    ClassicBoard model = before;
    const int dir = (i * 7 + i / 5) % 4;
    const bool changes = model.Move(ClassicBoard::Direction(dir));
    g.Key(keys[dir]);
    // A quick player: the next key as soon as input opens, while pops and flashes still play.
    for (int f = 0; f < 60 && g.Classic()->isPause; ++f) g.harness.Frames(1);
    const ClassicBoard after = g.Board();
    if (changes) {
      ASSERT_TRUE(IsBoardPlusOneNewTile(model, after)) << "move " << i;
    } else {
      ASSERT_EQ(after, before) << "move " << i;
    }
    ASSERT_EQ(g.SavedBoard(), after) << "move " << i;
    ASSERT_EQ(g.ActiveTiles(), 16 - after.EmptyCount()) << "move " << i;
    if (after.IsLost()) {
      g.Classic()->Again();
      game::UIManager::Get<game::OverPanel>()->Close();
      g.Settle();
    }
  }
}

TEST(ClassicBattleManager, ReviveRemovesSmallTilesAndDisablesUndo) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g;
  g.Enter();
  g.SetBoard({2, 4, 8, 2, 4, 8, 16, 4, 8, 16, 32, 8, 16, 32, 64, 0});
  g.Key(engine::Key::Right);
  g.Settle();
  ASSERT_TRUE(g.Classic()->oldCubeInfos.has_value());

  g.Classic()->CleanGlobule();
  const ClassicBoard b = g.Board();
  for (int x = 0; x < 4; ++x) {
    for (int y = 0; y < 4; ++y) EXPECT_TRUE(b.Get(x, y) == 0 || b.Get(x, y) >= 3) << x << "," << y;
  }
  EXPECT_EQ(b.EmptyCount(), 16 - 10);  // the ten tiles of 8 … 64 stay
  EXPECT_EQ(g.SavedBoard(), b);
  EXPECT_EQ(g.ActiveTiles(), 10);
  EXPECT_FALSE(g.Classic()->oldCubeInfos.has_value());
  g.Classic()->RollBack();
  EXPECT_EQ(g.Board(), b);
  EXPECT_FALSE(g.Classic()->isPause);
}

TEST(ClassicBattleManager, AgainMidMoveLeavesNoOldTileOnScreen) {
  testing_support::GameTest::ResetGlobals();
  ClassicGame g;
  g.Enter();
  g.SetBoard({2, 2, 4, 4, 8, 8, 16, 16, 2, 2, 4, 4, 8, 8, 16, 16});
  g.Key(engine::Key::Left);  // eight merges under way
  g.Classic()->Again();
  g.Settle();
  EXPECT_EQ(g.Board().EmptyCount(), 14);  // the fresh game's two tiles
  EXPECT_EQ(g.ActiveTiles(), 2);
  EXPECT_EQ(g.SavedBoard(), g.Board());
  g.harness.Seconds(1.0f);  // nothing from the old move lands on the new board
  EXPECT_EQ(g.ActiveTiles(), 2);
  EXPECT_EQ(g.Board().EmptyCount(), 14);
}

TEST(ClassicBattleManager, SavedBoardSurvivesRestartAndBadEntriesAreSkipped) {
  testing_support::GameTest::ResetGlobals();
  const testing_support::TempDir keep{"nm-classic"};
  const std::filesystem::path saved = keep / "persistentInfo.json";
  ClassicBoard before;
  {
    ClassicGame g;
    g.Enter();
    g.SetBoard({0, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 2, 2, 0, 4});
    g.Key(engine::Key::Left);
    g.Settle();
    before = g.Board();
    engine::SaveWriter::Flush();
    std::filesystem::copy_file(g.harness.dataDir() / "persistentInfo.json", saved,
                               std::filesystem::copy_options::overwrite_existing);
  }

  testing_support::GameTest::ResetGlobals();
  ClassicGame g2(11, saved);
  g2.Enter();
  EXPECT_EQ(g2.Board(), before);
  EXPECT_EQ(g2.ActiveTiles(), 16 - before.EmptyCount());

  // Entries off the board or on a cell already taken are skipped with a log line.
  game::ClassicCubeManager::Instance().RecycleAll();
  std::vector<game::CubeInfo> bad = SaveListOf(BoardOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 4}));
  game::CubeInfo off;
  off.level = 3;
  off.x = 4;
  off.y = 1;
  game::CubeInfo twice = bad[0];
  twice.level = 5;
  game::CubeInfo below;
  below.level = 2;
  below.x = 1;
  below.y = -1;
  bad.push_back(off);
  bad.push_back(twice);
  bad.push_back(below);
  game::GameData::Instance().SaveCubeInfo(bad);
  engine::Log::ClearHistory();
  g2.Classic()->StartGame();
  EXPECT_EQ(g2.Board(), BoardOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 4}));
  EXPECT_EQ(g2.ActiveTiles(), 2);
  EXPECT_TRUE(engine::Log::Contains("跳过无效的方块信息"));
  std::filesystem::remove(saved);
}

}  // namespace
