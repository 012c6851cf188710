/*
 * Checks single tweens from creation to their end: timing, easing, delay, loops, relative and
 * reversed motion, killing, and what happens when the target is destroyed. The tests reset the
 * world, create a tween, optionally attach a Counts through Watch, then advance with Frames and
 * compare values and callback counts. A tween moves when World::Frame reaches its tween phase,
 * which comes after component Updates, and several tests depend on that order. Expected numbers
 * mostly use linear easing so that they can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Quarter-second frames keep the arithmetic exact; 1/60 s frames are used where frame counting matters.
constexpr float kQuarter = 0.25f;

void Frames(int n, float dt = kQuarter) {
  for (int i = 0; i < n; ++i) World::Get().Frame(dt);
}

GameObject* MakeObject(Vec3 at = Vec3(0)) {
  GameObject* go = GameObject::Create("tweened");
  go->transform().SetLocalPosition(at);
  return go;
}

// One counter for each callback kind. Several tweens may share a Counts, in which case the fields
// hold their sums.
struct Counts {
  int start = 0, step = 0, complete = 0, kill = 0;
};

// The callbacks hold c by reference, so it must outlive the point where the tween can last fire
// them. Attach before the first frame, or the start goes uncounted.
void Watch(const TweenRef& t, Counts& c) {
  t->OnStart([&c] { ++c.start; })
      ->OnStepComplete([&c] { ++c.step; })
      ->OnComplete([&c] { ++c.complete; })
      ->OnKill([&c] { ++c.kill; });
}

}  // namespace

TEST(Tween, OneSecondMoveEndsOnTheFrameItsTimeIsUp) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  Counts c;
  TweenRef t = Tweens::LocalMove(go->transform(), {10, -4, 2}, 1.0f);
  Watch(t, c);

  // 1/60 is not exact in binary and sixty additions may miss 1.0 slightly. The tween must still be
  // running after frame 59 and be finished on frame 60.
  Frames(59, 1 / 60.f);
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(c.complete, 0);
  EXPECT_LT(go->transform().localPosition().x, 10.0f);

  Frames(1, 1 / 60.f);
  EXPECT_EQ(go->transform().localPosition(), Vec3(10, -4, 2));  // exactly, not nearly
  EXPECT_EQ(c.start, 1);
  EXPECT_EQ(c.step, 1);
  EXPECT_EQ(c.complete, 1);
  EXPECT_EQ(c.kill, 1);
  EXPECT_FALSE(t->IsActive());

  // Half a second more shows that completion is not reported twice and that the system has let the
  // tween go.
  Frames(30, 1 / 60.f);
  EXPECT_EQ(c.complete, 1);
  EXPECT_EQ(TweenSystem::Get().Count(), 0);
  // A dead handle is still safe to use.
  t->Restart();
  t->Kill(true);
  // Neither Restart nor a completing Kill brings a finished tween back to life.
  EXPECT_FALSE(t->IsPlaying());
}

TEST(Tween, DefaultEaseIsOutQuadAndEveryEaseLandsOnItsEnds) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  TweenRef t = Tweens::LocalMoveX(go->transform(), 1.0f, 1.0f);
  EXPECT_EQ(t->ease(), Ease::OutQuad);
  Frames(2);  // half-way
  // OutQuad is 1 - (1 - t)², so half the time gives 1 - 0.25 = 0.75 of the way.
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.75f);

  // Walks the enum by number, which needs Linear to stay first, InOutElastic last and the values
  // between them consecutive. An ease added after InOutElastic would not be covered. The ends are
  // compared exactly, because a finished tween has to land on its end value.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f) << e;
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f) << e;
  }
  // InQuad is t², here 0.25, and OutCubic is 1 - (1 - t)³, here 1 - 0.125 = 0.875.
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutCubic, 0.5f), 0.875f);
  EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

TEST(Tween, DelayWaitsThenReadsTheStartWhereTheTargetIsThen) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  Counts c;
  TweenRef t = Tweens::LocalMoveX(go->transform(), 10.0f, 1.0f)->SetDelay(0.5f)->SetEase(Ease::Linear);
  Watch(t, c);

  Frames(1);
  EXPECT_EQ(c.start, 0);
  // The start value is read when the delay ends, so the tween runs from 2 to 10 and passes 6
  // half-way. A start read at creation would give 0 at t = 0.5 and 5 half-way.
  go->transform().SetLocalPosition({2, 0, 0});  // moved during the delay
  Frames(1);                                     // t = 0.5: the delay is over
  EXPECT_EQ(c.start, 1);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 2.0f);
  Frames(2);  // half-way from 2 to 10
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 6.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 10.0f);
  EXPECT_EQ(c.complete, 1);
}

TEST(Tween, LoopKinds) {
  struct Case {
    LoopType type;
    int loops;
    std::vector<float> everyHalfSecond;  // x after each 0.5 s, 0 → 10 in 1 s, linear
    int steps;
  };
  // When a loop ends with another to follow, Restart already shows the new loop's start, hence 0
  // after 1 s, while its last loop stays at 10. Incremental begins a loop where the one before
  // ended: 10, 20, 30. The last entry of each list lies after the end and checks that the value
  // rests there.
  const Case cases[] = {
      {LoopType::Restart, 2, {5, 0, 5, 10, 10}, 2},
      {LoopType::Yoyo, 2, {5, 10, 5, 0, 0}, 2},  // forth and back are one loop each
      {LoopType::Yoyo, 3, {5, 10, 5, 0, 5, 10, 10}, 3},
      {LoopType::Incremental, 3, {5, 10, 15, 20, 25, 30, 30}, 3},
  };
  for (const Case& k : cases) {
    World::ResetForTests();
    GameObject* go = MakeObject();
    Counts c;
    TweenRef t = Tweens::LocalMoveX(go->transform(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(k.loops, k.type);
    Watch(t, c);
    for (size_t i = 0; i < k.everyHalfSecond.size(); ++i) {
      Frames(2);
      EXPECT_FLOAT_EQ(go->transform().localPosition().x, k.everyHalfSecond[i])
          << "loop type " << static_cast<int>(k.type) << " × " << k.loops << " at " << (i + 1) * 0.5 << " s";
    }
    // The last loop counts as a step too, so the steps equal the number of loops, while OnComplete
    // fires once for the whole tween.
    EXPECT_EQ(c.step, k.steps);
    EXPECT_EQ(c.complete, 1);
    EXPECT_FALSE(t->IsActive());
  }
}

TEST(Tween, EndlessLoopsCountEveryStepAndNeverComplete) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  Counts c;
  TweenRef t = Tweens::Scale(go->transform(), 2.0f, 0.5f)->SetLoops(-1, LoopType::Yoyo);
  Watch(t, c);
  // 40 frames of 0.25 s make 10 s, or 20 loops of 0.5 s.
  Frames(40);  // 10 s
  EXPECT_EQ(c.step, 20);
  EXPECT_EQ(c.complete, 0);
  EXPECT_TRUE(t->IsPlaying());
  EXPECT_EQ(go->transform().localScale(), Vec3(1));  // back at the start after an even number of halves

  // Kill without an argument does not complete, so OnKill is the sole callback it adds.
  t->Kill();
  EXPECT_EQ(c.complete, 0);
  EXPECT_EQ(c.kill, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST(Tween, RelativeEndsAreOffsetsFromTheStart) {
  World::ResetForTests();
  GameObject* go = MakeObject({5, 5, 0});
  // The offsets are added to the start: 5 + 1 = 6 and 5 + 2 = 7.
  Tweens::LocalMove(go->transform(), {1, 2, 0}, 0.5f)->SetRelative();
  Tweens::LocalRotate(go->transform(), {0, 0, 30}, 0.5f)->SetRelative()->SetDelay(0.5f);
  // Set after the tween was made but before its delay ends, so the rotation starts at 10 and ends
  // at 10 + 30 = 40. Delay and duration together fill the four frames below.
  go->transform().SetLocalEulerAngles({0, 0, 10});
  Frames(4);
  EXPECT_EQ(go->transform().localPosition(), Vec3(6, 7, 0));
  EXPECT_NEAR(go->transform().localEulerAngles().z, 40.0f, 1e-3);
}

// A component that makes a zero-length tween in its first Update.
class ZeroLengthMaker : public Component {
 public:
  // -1 means not completed yet, a value no real frame number takes.
  int completedAtFrame = -1;
  void Update() override {
    // Without this guard each Update would start a fresh tween and overwrite completedAtFrame.
    if (made) return;
    made = true;
    Tweens::LocalMoveX(transform(), 3.0f, 0)->OnComplete([this] { completedAtFrame = Time::frameCount(); });
  }
  bool made = false;
};

TEST(Tween, ZeroLengthCompletesOnTheNextAdvanceNotAtCreation) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  int completes = 0;
  Tweens::LocalMoveY(go->transform(), 4.0f, 0)->OnComplete([&] { ++completes; });
  // Creating the tween must neither write the value nor call back, even when there is no time to
  // wait for.
  EXPECT_EQ(go->transform().localPosition().y, 0.0f);
  EXPECT_EQ(completes, 0);
  Frames(1);
  EXPECT_EQ(go->transform().localPosition().y, 4.0f);
  EXPECT_EQ(completes, 1);

  // Made during Update: this frame's tween phase is its next advance.
  auto* maker = go->AddComponent<ZeroLengthMaker>();
  // Update comes before the tween phase of the same frame, so the tween is made and completed
  // within this one call.
  Frames(1);
  EXPECT_EQ(maker->completedAtFrame, Time::frameCount());
  EXPECT_EQ(go->transform().localPosition().x, 3.0f);

  // Made by a tween callback during the tween phase: the next frame.
  int chainedAt = -1;
  // The outer callback runs while tweens are being advanced. The tween it creates must not join
  // that pass, or a chain of zero-length tweens could run through in a single frame.
  Tweens::LocalMoveZ(go->transform(), 1.0f, 0)->OnComplete([&] {
    Tweens::LocalMoveZ(go->transform(), 2.0f, 0)->OnComplete([&] { chainedAt = Time::frameCount(); });
  });
  Frames(1);
  // After the first frame z is 1, from the outer tween; the inner one waits for the next frame and
  // then reports that frame's number.
  EXPECT_EQ(chainedAt, -1);
  EXPECT_EQ(go->transform().localPosition().z, 1.0f);
  Frames(1);
  EXPECT_EQ(chainedAt, Time::frameCount());
}

TEST(Tween, TimeStartsAtCreationEvenMidFrame) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  struct Maker : Component {
    TweenRef t;
    void Update() override {
      // The null check creates the tween once, and t keeps the handle so the test can ask about it
      // after the frames.
      if (!t) t = Tweens::LocalMoveX(transform(), 1.0f, 1.0f)->SetEase(Ease::Linear);
    }
  };
  auto* m = go->AddComponent<Maker>();
  Frames(1);  // made in this frame's Update: no time has passed for it yet
  EXPECT_EQ(go->transform().localPosition().x, 0.0f);
  // The creating frame gave it no time, so three more frames make 0.75 s and the fourth completes
  // the second. A tween made between frames, as in the other tests, does get the whole of the next
  // frame.
  Frames(3);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 0.75f);
  Frames(1);
  EXPECT_FALSE(m->t->IsActive());
}

TEST(Tween, KillWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    int loops;
    float x;  // after the kill at 0.5 s of a 0 → 10, 1 s linear tween
    int completes;
  };
  // The kill comes at 0.5 s, when x is 5. Without completing, x stays there and OnComplete is
  // silent; with it, x jumps to 10 and OnComplete fires once, however many loops were left.
  const Case cases[] = {
      {false, 1, 5, 0},
      {true, 1, 10, 1},
      {true, 3, 10, 1},   // finite loops: straight to the very end
      {true, -1, 10, 1},  // endless: the loop under way finishes
  };
  for (const Case& k : cases) {
    World::ResetForTests();
    GameObject* go = MakeObject();
    Counts c;
    TweenRef t = Tweens::LocalMoveX(go->transform(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(k.loops);
    Watch(t, c);
    Frames(2);
    t->Kill(k.complete);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, k.x) << k.complete << " " << k.loops;
    EXPECT_EQ(c.complete, k.completes);
    EXPECT_EQ(c.kill, 1);
    // A further second shows that a killed tween neither moves the target nor repeats OnKill.
    Frames(4);
    EXPECT_FLOAT_EQ(go->transform().localPosition().x, k.x);
    EXPECT_EQ(c.kill, 1);
  }
}

TEST(Tween, DestroyedTargetEndsItsTweensSilently) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  GameObject* child = GameObject::Create("child", &go->transform());
  GameObject* other = MakeObject();
  // c sums the three free tweens on go and its child; cs watches the sequence alone.
  Counts c, cs;
  Watch(Tweens::Move(go->transform(), {1, 1, 1}, 1.0f), c);
  Watch(Tweens::Scale(child->transform(), 3.0f, 1.0f)->SetLoops(-1), c);
  // The getter and setter hide the object they touch from the tween system. Passing child as the
  // owner is what ties the tween to its lifetime and keeps the lambdas from using a destroyed
  // object.
  Watch(Tweens::To(
            child, [child] { return child->transform().localPosition().y; },
            [child](float y) { child->transform().SetLocalPosition({0, y, 0}); }, 5.0f, 1.0f),
        c);
  SequenceRef seq = Tweens::NewSequence();
  seq->Append(Tweens::LocalMoveX(go->transform(), 2.0f, 1.0f))->Join(Tweens::LocalMoveX(other->transform(), 2.0f, 1.0f));
  Watch(seq, cs);
  // The x move inside the sequence is not counted for go, which leaves just the free Move.
  EXPECT_EQ(TweenSystem::Get().CountOf(go), 1);
  EXPECT_EQ(TweenSystem::Get().CountOf(child), 2);

  Frames(1);
  // One frame has already run, so the three tweens have started and their start callbacks have
  // been counted.
  GameObject::Destroy(go);  // the child goes too
  Frames(6);
  // The counters cannot be negative, so a sum of 0 proves that none of the three kinds fired.
  EXPECT_EQ(c.complete + c.kill + c.step, 0);
  EXPECT_EQ(c.start, 3);
  // The sequence carries on with its other tween.
  EXPECT_EQ(other->transform().localPosition().x, 2.0f);
  // Losing one child does not kill the sequence; it completes at 1 s, within the 1.75 s run here.
  EXPECT_EQ(cs.complete, 1);
  EXPECT_EQ(TweenSystem::Get().Count(), 0);
}

TEST(Tween, KillAllOfOneTarget) {
  World::ResetForTests();
  GameObject* a = MakeObject();
  GameObject* b = MakeObject();
  int completes = 0;
  Tweens::LocalMoveX(a->transform(), 1.0f, 1.0f)->OnComplete([&] { ++completes; });
  Tweens::Scale(a->transform(), 2.0f, 1.0f)->OnComplete([&] { ++completes; });
  Tweens::LocalMoveX(b->transform(), 1.0f, 1.0f);
  EXPECT_EQ(TweenSystem::Get().Count(), 3);

  // Returns how many tweens it ended. With true they jump to their end values within the call, so
  // scale is 2 without another frame, and b's tween is untouched.
  EXPECT_EQ(Tweens::Kill(a, true), 2);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(a->transform().localScale(), Vec3(2));
  EXPECT_EQ(TweenSystem::Get().Count(), 1);
  EXPECT_EQ(TweenSystem::Get().CountOf(b), 1);
}

TEST(Tween, PauseRestartBackwardsAndFrom) {
  World::ResetForTests();
  GameObject* go = MakeObject();
  Transform& tr = go->transform();
  // Auto-kill would drop the tween at its end and leave nothing for PlayBackwards and Restart to
  // act on.
  TweenRef t = Tweens::LocalMoveX(tr, 8.0f, 1.0f)->SetEase(Ease::Linear)->SetAutoKill(false);
  Frames(1);
  t->Pause();
  // A paused tween gains no time in this second: x stays at 2 and the remaining 0.75 s is still
  // owed after Play.
  Frames(4);
  EXPECT_FLOAT_EQ(tr.localPosition().x, 2.0f);
  t->Play();
  Frames(3);
  EXPECT_FLOAT_EQ(tr.localPosition().x, 8.0f);
  EXPECT_TRUE(t->IsActive());  // kept: no auto-kill
  EXPECT_FALSE(t->IsPlaying());

  // Runs from the end towards the start: 0.25 s takes 2 off 8.
  t->PlayBackwards();
  Frames(1);
  EXPECT_FLOAT_EQ(tr.localPosition().x, 6.0f);
  // Writes the start value at once, without a frame, and turns the direction forward again, so two
  // frames later x is 4.
  t->Restart();  // from the start value read the first time
  EXPECT_FLOAT_EQ(tr.localPosition().x, 0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(tr.localPosition().x, 4.0f);

  // From: the target jumps to the given value and comes back to where it was.
  GameObject* f = MakeObject({1, 0, 0});
  Tweens::LocalMoveX(f->transform(), 5.0f, 1.0f)->SetEase(Ease::Linear)->From();
  // The jump to 5 happens inside From, before the first frame. The way back to 1 then passes 3 at
  // half time.
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, 5.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, 3.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(f->transform().localPosition().x, 1.0f);
}

TEST(Tween, RealTimeTweensIgnoreTheTimeScaleAndInactiveObjectsKeepTweening) {
  World::ResetForTests();
  GameObject* a = MakeObject();
  GameObject* b = MakeObject();
  GameObject* hidden = MakeObject();
  hidden->SetActive(false);
  // SetUpdate(true) makes this tween run on real time, so it goes on while the time scale is 0.
  Tweens::LocalMoveX(a->transform(), 1.0f, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
  Tweens::LocalMoveX(b->transform(), 1.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::LocalMoveX(hidden->transform(), 1.0f, 1.0f)->SetEase(Ease::Linear);
  Time::SetTimeScale(0);
  Frames(2);
  EXPECT_FLOAT_EQ(a->transform().localPosition().x, 0.5f);
  EXPECT_EQ(b->transform().localPosition().x, 0.0f);
  Time::SetTimeScale(1);
  // At scale 1 the other two begin to move. Both read 0.5 after half a second, so the frozen time
  // was not made up and being inactive made no difference.
  Frames(2);
  EXPECT_FLOAT_EQ(b->transform().localPosition().x, 0.5f);
  EXPECT_FLOAT_EQ(hidden->transform().localPosition().x, 0.5f);
}

TEST(Tween, GenericValuesThroughGetterAndSetter) {
  World::ResetForTests();
  GameObject* owner = MakeObject();
  float f = 1;
  Vec2 v2{0, 0};
  Vec4 v4{0, 0, 0, 0};
  Color col = Color::Black();
  // The tweens write to locals through captured references, so f, v2, v4 and col must outlive
  // them. The object passed as owner is not itself changed.
  Tweens::To(owner, [&] { return f; }, [&](float x) { f = x; }, 3.0f, 1.0f)->SetEase(Ease::Linear);
  Tweens::To(owner, [&] { return v2; }, [&](Vec2 x) { v2 = x; }, Vec2(2, -2), 1.0f)->SetEase(Ease::Linear);
  Tweens::To(owner, [&] { return v4; }, [&](Vec4 x) { v4 = x; }, Vec4(4), 1.0f)->SetEase(Ease::Linear);
  Tweens::To(owner, [&] { return col; }, [&](Color x) { col = x; }, Color(1, 0.5f, 0, 0), 1.0f)
      ->SetEase(Ease::Linear);
  Frames(2);
  EXPECT_FLOAT_EQ(f, 2.0f);
  EXPECT_EQ(v2, Vec2(1, -1));
  EXPECT_EQ(v4, Vec4(2));
  // Black starts with alpha 1 and the target has alpha 0, so half-way all four channels are the
  // mean, alpha included.
  EXPECT_EQ(col, Color(0.5f, 0.25f, 0, 0.5f));
  Frames(2);
  EXPECT_EQ(col, Color(1, 0.5f, 0, 0));
}
