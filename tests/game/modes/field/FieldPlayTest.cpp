#include <cmath>
#include <filesystem>
#include <set>

#include "FieldFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/resources/Resources.h"
#include "game/modes/field/Planks.h"
#include "game/modes/field/SceneObjItem.h"
#include "support/RecordEdit.h"

using engine::Vec3;

namespace {

float MouseX() { return engine::Input::mousePosition().x; }

}  // namespace

// Pressing, dragging and releasing the pointer moves the held piece inside the walls, drops it, saves
// the field and brings the next piece.
TEST_F(FieldFixture, BallModeFromFreshSavePlaysWithThePointer) {
  Start(1);
  game::Cube* first = Held();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name, "Ball");
  const float size = Bm()->GetSize(first->levelNum);
  EXPECT_NEAR(first->transform().position().y, 8.6f - 0.21f * size, 1e-4);
  EXPECT_FALSE(first->isOpenRigidbody);

  const struct {
    float toPx;
    float expectX;
  } drags[] = {{360 + 2000, 2.45f}, {360 - 4000, -2.45f}};
  for (const auto& d : drags) {
    engine::Input::PointerDown({360, 600});
    game->Frames(1);
    EXPECT_TRUE(Bm()->indicate->gameObject().activeSelf());
    engine::Input::PointerMove({d.toPx, 600});
    game->Frames(1);
    EXPECT_FLOAT_EQ(first->transform().position().x, d.expectX) << "drag to " << d.toPx;
    EXPECT_FLOAT_EQ(Bm()->indicate->position().x, d.expectX);
    engine::Input::PointerMove({360, 600});
    game->Frames(1);
    engine::Input::PointerUp({MouseX(), 600});
    game->Frames(1);
    if (Held() == nullptr) break;  // the first drag's release dropped it
  }
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(first->isOpenRigidbody);
  EXPECT_FALSE(Bm()->indicate->gameObject().activeSelf());
  EXPECT_EQ(Bm()->downBall, 1);

  game->Seconds(0.4f);
  ASSERT_NE(Held(), nullptr);
  EXPECT_NE(Held(), first);
  const nlohmann::json save = game->ReadJson("persistentInfo.json");
  ASSERT_TRUE(save.is_object());
  ASSERT_EQ(save["BallInfo"]["CubeDataList"].size(), 1u);
  EXPECT_EQ(save["BallInfo"]["CubeDataList"][0]["level"], first->levelNum);
}

// Arrow keys slide the held piece and stop at the walls.
TEST_F(FieldFixture, ArrowKeysSlideTheHeldPieceWithinTheWalls) {
  Start(2);
  engine::Input::KeyDown(engine::Key::Right);
  game->Seconds(2);
  EXPECT_FLOAT_EQ(Held()->transform().position().x, 2.45f);
  engine::Input::KeyUp(engine::Key::Right);
  engine::Input::KeyDown(engine::Key::Left);
  game->Seconds(2);
  engine::Input::KeyUp(engine::Key::Left);
  game->Frames(1);
  EXPECT_FLOAT_EQ(Held()->transform().position().x, -2.45f);
}

// Two equal pieces that meet leave exactly one piece a level higher, one score of the old level and
// one merge effect, in every drop-and-merge mode.
TEST_F(FieldFixture, TwoLevelThreePiecesMergeIntoOneLevelFour) {
  for (int mode : {1, 2, 6}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    FreshGame();
    Start(mode);
    const int scoreBefore = Mode().Score;
    const int mergesBefore = game::GameData::Instance().PlayerInfo().mergeBall;
    game::Cube* a = Place(3, {0, -2.0f, 0});
    game::Cube* b = Place(3, {0.1f, 1.0f, 0});
    game->Seconds(2);
    std::vector<game::Cube*> level4;
    for (game::Cube* c : Pieces()) {
      if (c != Held()) {
        EXPECT_NE(c->levelNum, 3);
        if (c->levelNum == 4) level4.push_back(c);
      }
    }
    ASSERT_EQ(level4.size(), 1u);
    EXPECT_TRUE(level4[0] == a || level4[0] == b);
    EXPECT_FALSE(level4[0]->isCollision);
    EXPECT_EQ(Mode().Score - scoreBefore, 3);
    EXPECT_EQ(game::GameData::Instance().PlayerInfo().mergeBall - mergesBefore, 1);
    EXPECT_LE(ActiveInPool("effect_jianshe_3"), 1);
    EXPECT_TRUE(game::ObjectPool::Instance()->HasPool("effect_jianshe_3"));
    EXPECT_EQ(Bm()->noUpgrade, 0);
  }
}

// A release while the held piece overlaps a piece of another level keeps it held; clear of it, the
// same release drops it.
TEST_F(FieldFixture, ReleaseOverAPieceOfAnotherLevelDoesNothing) {
  Start(1);
  game::Cube* held = Held();
  game::Cube* other = Place(held->levelNum + 1, {1.5f, -2.0f, 0});
  game->Seconds(1.5f);
  held->transform().SetPosition(other->transform().position());
  game->Frames(3);
  PressKey(engine::Key::Space);
  EXPECT_EQ(Held(), held);
  EXPECT_FALSE(held->isOpenRigidbody);

  held->transform().SetPosition({-1.5f, 8.0f, 0});
  game->Frames(3);
  PressKey(engine::Key::Space);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_TRUE(held->isOpenRigidbody);
}

// Reaching the level's goal opens the gate, swallows the piece, spawns the next map 12.8 lower,
// moves the camera there and hands the player a new piece.
TEST_F(FieldFixture, ReachingTheGoalOpensTheGateAndDescends) {
  Start(1);
  ASSERT_EQ(Mode().Level, 1);
  game::SceneObjItem* firstMap = Bm()->map1.Get();
  game::Planks* gate = firstMap->plank.Get();
  const int goal = 8;  // BallLevel of play level 1
  Place(goal - 1, {0, -2.0f, 0});
  Place(goal - 1, {0, 0.5f, 0});
  for (int i = 0; i < 300 && !Bm()->isPause; ++i) game->Frames(1);
  ASSERT_TRUE(Bm()->isPause);
  EXPECT_EQ(gate->goOnCount, 1);
  EXPECT_EQ(Mode().Level, 1);

  game->Seconds(1.55f);  // the gate swallows the piece: next level
  EXPECT_EQ(Mode().Level, 2);
  EXPECT_EQ(Bm()->sceneCount, 2);
  ASSERT_NE(Bm()->map1.Get(), firstMap);
  EXPECT_FLOAT_EQ(Bm()->map1->transform().position().y, -12.8f);
  EXPECT_TRUE(Bm()->map1->upAisle->gameObject().activeSelf());
  game->Seconds(0.5f);
  EXPECT_TRUE(gate->isOpen);
  EXPECT_EQ(gate->goOnCount, 2);
  EXPECT_FALSE(gate->box->enabled());
  for (game::Cube* c : Pieces()) EXPECT_LT(c->levelNum, goal);

  game->Seconds(3.5f);
  EXPECT_FALSE(Bm()->isPause);
  EXPECT_NEAR(engine::Camera::main()->transform().position().y, 3 - 12.8f, 1e-3);
  EXPECT_FALSE(firstMap->gameObject().activeSelf());
  EXPECT_FALSE(Bm()->map1->upAisle->gameObject().activeSelf());
  ASSERT_NE(Held(), nullptr);
  EXPECT_NEAR(Held()->transform().position().y, -12.8f + 8.6f - 0.21f * Bm()->GetSize(Held()->levelNum), 1e-3);
}

// The field is saved at each drop and comes back after the game is closed and started again.
TEST_F(FieldFixture, TheFieldIsRestoredAfterARestartOfTheGame) {
  Start(1);
  for (float x : {-1.8f, 0.0f, 1.8f}) {
    DropAt(x);
    game->Seconds(1.0f);
  }
  const nlohmann::json saved = game->ReadJson("persistentInfo.json")["BallInfo"]["CubeDataList"];
  ASSERT_GE(saved.size(), 2u);

  game->Restart();
  Boot();
  game->Frames(40);  // the home screen's first frame starts the ball mode over the saved field

  std::multiset<int> want, got;
  for (const auto& e : saved) want.insert(e["level"].get<int>());
  for (game::Cube* c : Pieces()) {
    if (c != Held()) {
      got.insert(c->levelNum);
      EXPECT_TRUE(c->isOpenRigidbody);
    }
  }
  EXPECT_EQ(got, want);
}

// A grown piece lying still across the lose line ends the game at the next spawn.
TEST_F(FieldFixture, ASettledPieceAcrossTheLoseLineEndsTheGame) {
  Start(1);
  game::GameData::Instance().AddScore(5);
  ASSERT_GT(Mode().Score, 0);
  // A shelf holds a grown piece across the line, as a full field would.
  engine::GameObject* shelf = engine::GameObject::Create("shelf");
  shelf->transform().SetPosition({-1.5f, 5.4f, 0});
  shelf->AddComponent<engine::BoxCollider>()->size = {2.5f, 0.2f, 1.2f};
  Place(6, {-1.5f, 6.5f, 0});
  game->Seconds(1.5f);
  EXPECT_FALSE(engine::Log::Contains("碰撞到球"));
  DropAt(1.8f);
  game->Seconds(0.5f);
  EXPECT_TRUE(engine::Log::Contains("碰撞到球"));
  EXPECT_FALSE(Bm()->isLayDown);
  EXPECT_EQ(Mode().Score, 0);
}

// The smoke ball flies onto the first piece it touches and raises it one level; the heavy ball blasts
// and vanishes, or vanishes 1 s after release when it touches no piece.
TEST_F(FieldFixture, SmokeAndHeavyBalls) {
  Start(1);
  game::Cube* target = Place(5, {-1.0f, -2.0f, 0});
  game->Seconds(1.5f);
  Bm()->CutBall(true);
  game::Cube* smoke = Held();
  ASSERT_NE(smoke, nullptr);
  EXPECT_TRUE(smoke->isSmokeBall);
  EXPECT_EQ(smoke->gameObject().name, "Ball_Joker");
  game->Frames(40);
  DropAt(-1.0f);
  game->Seconds(3);
  EXPECT_EQ(target->levelNum, 6);
  EXPECT_FALSE(smoke->gameObject().activeSelf());
  for (game::Cube* c : Pieces()) EXPECT_FALSE(c->isSmokeBall);

  // Heavy ball onto a piece: blast and gone at once.
  const size_t before = Pieces().size();
  Bm()->CutBall(false);
  game::Cube* heavy = Held();
  ASSERT_TRUE(heavy->isShuffleBall);
  game->Frames(40);
  const Vec3 top = target->transform().position() + Vec3(0, target->transform().localScale().y * 0.21f + 0.25f, 0);
  heavy->transform().SetPosition(top);
  PressKey(engine::Key::Space);
  game->Seconds(0.3f);
  EXPECT_FALSE(heavy->gameObject().activeSelf());
  EXPECT_EQ(Pieces().size(), before);
  game->Seconds(2);

  // Heavy ball that lands on no piece: gone 1 s after release.
  Bm()->CutBall(false);
  heavy = Held();
  game->Frames(40);
  DropAt(2.3f);
  game->Seconds(0.9f);
  EXPECT_TRUE(heavy->gameObject().activeSelf());
  game->Seconds(0.2f);
  EXPECT_FALSE(heavy->gameObject().activeSelf());
}

// A heavy ball's one-second recycle belongs to the turn it was set for: a heavy ball recycled by a
// blast and handed out again at once stays in the player's hand.
TEST_F(FieldFixture, AStaleHeavyBallTimerLeavesTheReusedBallAlone) {
  Start(1);
  Place(3, {0, -2.0f, 0});
  game->Seconds(1.5f);
  Bm()->CutBall(false);
  game::Cube* heavy = Held();
  Bm()->cube->transform().SetPosition({0, -1.9f, 0});  // just above the piece: it blasts at once
  PressKey(engine::Key::Space);
  game->Seconds(0.4f);
  ASSERT_FALSE(heavy->gameObject().activeSelf());
  Bm()->CutBall(false);
  ASSERT_EQ(Held(), heavy);  // the pool hands out the same object
  game->Seconds(1.2f);
  EXPECT_TRUE(heavy->gameObject().activeSelf());
  EXPECT_EQ(Held(), heavy);
}

// In the cube modes a level-11 piece wears the crowned mesh and its next merge gives the normal one
// back; in ball mode the mesh never changes.
TEST_F(FieldFixture, TheCrownedMeshMarksLevelElevenInTheCubeModes) {
  for (int mode : {2, 1}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    FreshGame();
    Start(mode);
    engine::Mesh* crown = engine::Resources::Load<engine::Mesh>("Cube/cube_yj2048");
    Mode().Level = 5;  // goal 12: the 2048 piece does not end the level
    game::Cube* a = Place(10, {0, -1.5f, 0});
    game::Cube* b = Place(10, {0, 3.0f, 0});
    game->Seconds(2.5f);
    game::Cube* eleven = a->gameObject().activeSelf() && a->levelNum == 11 ? a : b;
    ASSERT_EQ(eleven->levelNum, 11);
    engine::Mesh* normal = eleven->oldMest;
    EXPECT_EQ(eleven->mesh->mesh == crown, mode != 1);
    Mode().Level = 6;
    Place(11, {0, 4.5f, 0});
    game->Seconds(3);
    game::Cube* twelve = nullptr;
    for (game::Cube* c : Pieces()) {
      if (c->levelNum == 12) twelve = c;
    }
    ASSERT_NE(twelve, nullptr);
    EXPECT_NE(twelve->mesh->mesh, crown);
    if (mode != 1 && twelve == eleven) {
      EXPECT_EQ(twelve->mesh->mesh, normal);
    }
    EXPECT_EQ(twelve->oldMest, nullptr);
  }
}

// Making 2048 in a drop-and-merge mode opens the next mode, once, while that mode is the newest one.
TEST_F(FieldFixture, Making2048OpensTheNextMode) {
  const struct {
    int mode, nowMode, mergeFrom;
    bool opens;
  } cases[] = {{1, 1, 10, true}, {2, 2, 10, true}, {1, 2, 10, false}, {1, 1, 9, false}, {6, 6, 10, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " nowMode " + std::to_string(c.nowMode) + " from " +
                 std::to_string(c.mergeFrom));
    FreshGame();
    testing_support::EditRecord().nowMode = c.nowMode;
    Start(c.mode);
    Mode().Level = 5;
    Place(c.mergeFrom, {0, -1.5f, 0});
    Place(c.mergeFrom, {0, 3.0f, 0});
    game->Seconds(2.5f);
    EXPECT_EQ(game::GameData::Instance().PlayerInfo().nowMode, c.nowMode + (c.opens ? 1 : 0));
    EXPECT_EQ(engine::Log::Contains("模式++"), c.opens);
  }
}
