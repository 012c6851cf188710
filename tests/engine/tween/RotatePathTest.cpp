#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

void StepFrames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame(0.25f);
}

void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

}  // namespace

TEST(RotateTween, ModesAboutOneAxis) {
  struct Case {
    const char* name;
    RotateMode mode;
    float from, to;      // z degrees; linear, 1 s
    float half, end;     // z seen at 0.5 s and at the end (0..360)
  };
  const Case cases[] = {
      {"fast takes the short way", RotateMode::Fast, 0, 350, 355, 350},
      {"fast across zero", RotateMode::Fast, 350, 30, 10, 30},
      {"beyond 360 turns the whole way", RotateMode::FastBeyond360, 0, 1800 + 240, 300, 240},
      {"beyond 360 backwards", RotateMode::FastBeyond360, 0, -540, 90, 180},
      {"world axis add", RotateMode::WorldAxisAdd, 30, -240, 270, 150},
      {"local axis add", RotateMode::LocalAxisAdd, 30, 400, 230, 70},
  };
  for (const Case& k : cases) {
    World::ResetForTests();
    Transform& tr = GameObject::Create("wheel")->transform();
    tr.SetLocalEulerAngles({0, 0, k.from});
    Tweens::LocalRotate(tr, {0, 0, k.to}, 1.0f, k.mode)->SetEase(Ease::Linear);
    StepFrames(2);
    EXPECT_NEAR(tr.localEulerAngles().z, k.half, 1e-2) << k.name;
    StepFrames(2);
    EXPECT_NEAR(tr.localEulerAngles().z, k.end, 1e-2) << k.name;
  }
}

TEST(RotateTween, AxisAddTurnsAboutWorldOrOwnAxes) {
  // Tipped 90° about z, then turned 90° about y: the world y axis and the object's own y axis differ,
  // which shows in where the object's x axis ends up.
  struct Case {
    RotateMode mode;
    Vec3 xAxisAtEnd;
  };
  const Case cases[] = {{RotateMode::WorldAxisAdd, {0, 1, 0}}, {RotateMode::LocalAxisAdd, {0, 0, -1}}};
  for (const Case& k : cases) {
    World::ResetForTests();
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({3, 0, 0});
    Transform& tr = GameObject::Create("pointer", &parent->transform())->transform();
    tr.SetRotation(EulerToQuat({0, 0, 90}));
    Tweens::Rotate(tr, {0, 90, 0}, 0.5f, k.mode);
    StepFrames(2);
    ExpectNear(tr.rotation() * Vec3(1, 0, 0), k.xAxisAtEnd, "x axis");
  }

  // A world-axis turn of more than half a circle goes the long way, as asked.
  World::ResetForTests();
  Transform& dial = GameObject::Create("dial")->transform();
  Tweens::Rotate(dial, {0, -240, 0}, 1.0f, RotateMode::WorldAxisAdd)->SetEase(Ease::Linear);
  StepFrames(2);
  const float a = glm::radians(-120.0f);
  ExpectNear(dial.rotation() * Vec3(1, 0, 0), {std::cos(a), 0, -std::sin(a)}, "half-way at -120");
}

TEST(RotateTween, IncrementalSpinKeepsTurning) {
  World::ResetForTests();
  Transform& tr = GameObject::Create("spinner")->transform();
  int steps = 0;
  Tweens::LocalRotate(tr, {0, 0, 180}, 0.5f)
      ->SetRelative()
      ->SetEase(Ease::Linear)
      ->SetLoops(-1, LoopType::Incremental)
      ->OnStepComplete([&] { ++steps; });
  StepFrames(3);  // 0.75 s: one and a half half-turns
  EXPECT_NEAR(tr.localEulerAngles().z, 270.0f, 1e-2);
  StepFrames(3);
  EXPECT_NEAR(tr.localEulerAngles().z, 180.0f, 1e-2);  // 540°
  EXPECT_EQ(steps, 3);
}

TEST(PathTween, WalksThroughThePointsAtAnEvenSpeed) {
  World::ResetForTests();
  GameObject* go = GameObject::Create("prop");
  Transform& tr = go->transform();
  tr.SetPosition({0, 0, 0});
  int completes = 0;
  // Length 3 + 1: even speed puts 0.5 s at distance 2, 0.875 s at 3.5.
  TweenRef t = Tweens::Path(tr, {{3, 0, 0}, {3, 1, 0}}, 1.0f, PathType::Linear, 10)
                   ->SetEase(Ease::Linear)
                   ->OnComplete([&] { ++completes; });
  StepFrames(2);
  ExpectNear(tr.position(), {2, 0, 0}, "half-way");
  StepFrames(1);
  ExpectNear(tr.position(), {3, 0, 0}, "at the corner");
  World::Get().Frame(0.125f);
  ExpectNear(tr.position(), {3, 0.5f, 0}, "up the last leg");
  World::Get().Frame(0.125f);
  EXPECT_EQ(tr.position(), Vec3(3, 1, 0));
  EXPECT_EQ(completes, 1);

  // Relative points are offsets from the start; a curved path still ends on its last point.
  World::ResetForTests();
  Transform& r = GameObject::Create("relative")->transform();
  r.SetPosition({1, 1, 1});
  Tweens::Path(r, {{0, 2, 0}, {2, 2, 0}}, 1.0f, PathType::CatmullRom, 8)->SetRelative();
  StepFrames(4);
  ExpectNear(r.position(), {3, 3, 1}, "curved end");
}
