#include <cmath>
#include <string>

#include "BounceFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace {

using engine::Vec3;

// Two level-3 balls meet, A at 2 and B at 5: A takes B's place, becomes level 4 and carries on with half
// of B's velocity. The merge scores the old level and adds a ball to the count.
TEST_F(BounceFixture, EqualBallsMergeIntoTheSlowerWithHalfTheFasterOnesVelocity) {
  Enter();
  const int count = Player().BounceBallCount;
  const int score = Mode().Score;
  game::Ball* a = Place(3, {0, 1.2f, 0}, {0, 0, 2});
  game::Ball* b = Place(3, {0, 1.2f, 1.6f}, {0, 0, -5});
  const engine::Ref<game::Ball> lifeA(a), lifeB(b);
  for (int i = 0; i < 60 && !a->isCollision && !b->isCollision; ++i) game->Frames(1);
  ASSERT_TRUE(a->isCollision);
  const float bz = b->transform().position().z;
  game->Frames(6);  // the 0.05 s slide onto B's place
  EXPECT_TRUE(Alive(lifeA));
  EXPECT_FALSE(Alive(lifeB));
  EXPECT_EQ(a->levelNum, 4);
  EXPECT_FALSE(a->isCollision);
  EXPECT_NEAR(a->transform().position().z, bz, 0.35f);
  const Vec3 v = a->Velocity();
  EXPECT_LT(v.z, -1.8f);
  EXPECT_GT(v.z, -2.6f);
  EXPECT_EQ(Mode().Score, score + 3);
  EXPECT_EQ(Player().BounceBallCount, count + 1);
  game->Seconds(0.6f);
  EXPECT_NEAR(a->transform().position().y, 1.2f, 1e-3f);
  EXPECT_EQ(LabelOf(a), "16");
}

// Making 2048 while the bounce mode is the highest one open opens the next mode.
TEST_F(BounceFixture, Making2048OpensTheNextMode) {
  Enter();
  ASSERT_EQ(Player().nowMode, 5);
  Mode().Level = 9;  // the goal is far above 2048
  Place(10, {-2.2f, 1.2f, 0}, {4, 0, 0});
  Place(10, {0.2f, 1.2f, 0}, {-4, 0, 0});
  game->Seconds(0.5f);
  EXPECT_EQ(Player().nowMode, 6);
  EXPECT_TRUE(engine::Log::Contains("模式++"));
  EXPECT_EQ(game->ReadJson("persistentInfo.json")["nowMode"], 6);
}

TEST_F(BounceFixture, JokerRaisesTheBallItHitsButNotAnotherJokerAndCanPassTheLevel) {
  Enter();
  // Joker against joker: nothing happens.
  game::Ball* j1 = PlaceJoker({-2.5f, 1.2f, 2}, {4, 0, 0});
  game::Ball* j2 = PlaceJoker({-0.5f, 1.2f, 2}, {-4, 0, 0});
  const engine::Ref<game::Ball> l1(j1), l2(j2);
  game->Seconds(0.6f);
  EXPECT_TRUE(Alive(l1));
  EXPECT_TRUE(Alive(l2));
  EXPECT_EQ(Jokers().size(), 2u);
  j1->Recycle();
  j2->Recycle();
  EXPECT_TRUE(Jokers().empty());

  // Joker against a level-7 ball at mode level 1: the 256 it makes passes the level.
  Place(7, {0.5f, 1.2f, 0});
  game::Ball* joker = PlaceJoker({-2.0f, 1.2f, 0}, {6, 0, 0});
  const engine::Ref<game::Ball> lj(joker);
  game->Seconds(0.9f);
  EXPECT_FALSE(Alive(lj));
  EXPECT_TRUE(Bounce()->isPause);  // the 256 is on its way into the goal
  game->Seconds(1.5f);
  EXPECT_EQ(Mode().Level, 2);
  game->Seconds(5.0f);
  EXPECT_EQ(LabelOf(Goal()), "512");
}

TEST_F(BounceFixture, BombExplodesOnABallOrOneSecondAfterTheShot) {
  Enter();
  // Against a launched ball: at once, pushing the ball away.
  game::Ball* target = Place(2, {0.5f, 1.2f, 1});
  game::Ball* bomb = PlaceBomb({-2.0f, 1.2f, 1}, {8, 0, 0});
  const engine::Ref<game::Ball> life(bomb);
  game->Seconds(0.4f);
  EXPECT_FALSE(Alive(life));
  EXPECT_GT(std::abs(target->Velocity().x) + std::abs(target->Velocity().z), 1.0f);
  EXPECT_GE(ActiveInPool("effect_zhasan"), 1);

  // Into the far wall and nothing else: one second after the shot.
  game::Ball* lone = PlaceBomb({-2.5f, 1.2f, 6.5f}, {-3, 0, 0});
  const engine::Ref<game::Ball> lifeLone(lone);
  game->Seconds(0.7f);
  EXPECT_TRUE(Alive(lifeLone));
  game->Seconds(0.5f);
  EXPECT_FALSE(Alive(lifeLone));
}

// A bomb shot and gone within its second, bought again at once: the old timer must not blow up the new
// bomb waiting on the launcher.
TEST_F(BounceFixture, AnOldBombTimerLeavesTheNextBombAlone) {
  Enter();
  Bounce()->CutBall(false);
  game::Ball* bomb = Held();
  ASSERT_NE(bomb, nullptr);
  ASSERT_TRUE(bomb->isShuffleBall);
  PressKey(engine::Key::Space);
  game->Seconds(0.2f);
  bomb->Explode();
  ASSERT_FALSE(bomb->gameObject().activeSelf());
  Bounce()->CutBall(false);
  ASSERT_EQ(Held(), bomb);  // the pool hands the same object back
  game->Seconds(1.2f);
  EXPECT_TRUE(bomb->gameObject().activeSelf());
  EXPECT_EQ(Held(), bomb);
}

TEST_F(BounceFixture, PushZoneMovesOnlyBallsThatHaveTouchedSomething) {
  Enter();
  game::Ball* b = Place(1, {2.2f, 1.2f, -6.0f});
  ASSERT_FALSE(b->isLeave);
  game->Seconds(0.8f);
  EXPECT_NEAR(b->transform().position().z, -6.0f, 1e-3f);
  b->isLeave = true;
  game->Seconds(0.5f);
  EXPECT_GT(b->Velocity().z, 0.3f);
  EXPECT_GT(b->transform().position().z, -6.0f);
}

// A ball's number sits on it while it rolls, once it rests, when it is put elsewhere, when the camera
// moves and when its number and ball grow; a resting ball's label is not touched.
TEST_F(BounceFixture, NumberLabelsStayOnTheirBalls) {
  Enter();
  game::Ball* b = Place(7, {-1.5f, 1.2f, 1.0f}, {3, 0, 2});
  game::NumItem* label = LabelItem(b);
  ASSERT_NE(label, nullptr);
  game::UIManager* ui = game::UIManager::Instance();
  const auto off = [&] { return glm::distance(label->transform().localPosition(), ui->WorldToUGUI(b->transform().position())); };
  for (int i = 0; i < 20; ++i) {
    game->Frames(1);
    ASSERT_LT(off(), 0.5f) << "rolling, frame " << i;
  }
  for (int i = 0; i < 40 && !b->rbody->IsSleeping(); ++i) game->Seconds(0.5f);
  ASSERT_TRUE(b->rbody->IsSleeping());
  EXPECT_LT(off(), 0.5f);
  const unsigned rest = label->transform().version();
  game->Frames(10);
  EXPECT_EQ(label->transform().version(), rest);

  const Vec3 before = label->transform().localPosition();
  b->transform().SetPosition({1.5f, 1.2f, -2.0f});
  game->Frames(1);
  EXPECT_LT(off(), 0.5f);
  EXPECT_GT(glm::distance(label->transform().localPosition(), before), 50.0f);

  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const Vec3 seen = label->transform().localPosition();
  cam->transform().Translate({0.8f, 0, 0.8f});
  game->Frames(1);
  EXPECT_GT(glm::distance(ui->WorldToUGUI(b->transform().position()), seen), 5.0f);
  EXPECT_LT(off(), 0.5f);
  cam->transform().Translate({-0.8f, 0, -0.8f});
  game->Frames(1);
  EXPECT_LT(off(), 0.5f);

  // "128" to "1024" on a larger ball, resting: the label takes the new size and length.
  const float before128 = label->transform().localScale().x;
  b->SetLevel(10, false, true);
  label->UpdateNum(10);
  game->Frames(1);
  EXPECT_EQ(LabelOf(b), "1024");
  const float expected = game::NumItem::LabelScale(b->transform().localScale().x, b->transform().position().y, 4, false);
  EXPECT_NE(expected, before128);
  EXPECT_FLOAT_EQ(label->transform().localScale().x, expected);
}

}  // namespace
