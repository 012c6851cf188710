/*
 * Runs tween sequences through simulated quarter-second frames and checks when their items happen.
 * The tests build a sequence in a freshly reset world, step it with QuarterFrames, then compare
 * transforms and callback records with positions worked out by hand. Journal stamps callbacks with
 * the game time, so one list of strings proves both order and moment. Covered are placement on the
 * timeline, prepending, the two loop kinds, killing an endless sequence and the lock on a running
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// 0.25 has an exact binary form, so frame times add up without rounding and tests can name moments
// such as 1.5 s.
void QuarterFrames(int n) {
  for (int i = 0; i < n; ++i) World::Get().Frame(0.25f);
}

// What happened, and at which game time.
struct Journal {
  std::vector<std::string> events;
  // The returned callback reads the clock when it runs, not when Note is called. It captures this,
  // so the Journal must stay in place while the sequence can still fire.
  std::function<void()> Note(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(Time::time())); };
  }
};

}  // namespace

TEST(Sequence, PlacesItemsOnOneTimeline) {
  World::ResetForTests();
  GameObject* go = GameObject::Create("piece");
  Transform& tr = go->transform();
  Journal j;

  SequenceRef s = Tweens::NewSequence();
  // Join starts with the item appended last, so x runs 0 to 1 and scale 0 to 0.5. The interval
  // ends at 1.5, where the callback sits, and y runs 1.5 to 2. Insert takes an absolute time and
  // leaves the total at 2.
  s->Append(Tweens::LocalMoveX(tr, 4.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete(j.Note("moved")))
      ->Join(Tweens::Scale(tr, 3.0f, 0.5f)->SetEase(Ease::Linear)->OnStart(j.Note("scale")))
      ->AppendInterval(0.5f)
      ->AppendCallback(j.Note("after interval"))
      ->Append(Tweens::LocalMoveY(tr, 2.0f, 0.5f)->SetEase(Ease::Linear))
      ->Insert(0.25f, Tweens::LocalMoveZ(tr, 1.0f, 0.25f)->SetEase(Ease::Linear)->OnStart(j.Note("inserted")))
      ->InsertCallback(0.5f, j.Note("cb 0.5"));
  s->OnComplete(j.Note("done"));
  EXPECT_FLOAT_EQ(s->duration(), 2.0f);

  QuarterFrames(1);  // 0.25
  EXPECT_FLOAT_EQ(tr.localPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(tr.localScale().x, 2.0f);
  // The inserted tween starts at exactly 0.25, so its OnStart fires in this frame while z has not
  // yet moved.
  EXPECT_EQ(tr.localPosition().z, 0.0f);
  QuarterFrames(1);  // 0.5
  EXPECT_FLOAT_EQ(tr.localPosition().z, 1.0f);
  QuarterFrames(4);  // 1.5: interval over
  EXPECT_EQ(tr.localPosition().y, 0.0f);
  QuarterFrames(2);  // 2.0
  EXPECT_EQ(tr.localPosition(), Vec3(4, 2, 1));
  EXPECT_EQ(tr.localScale(), Vec3(3));

  // The first frame ends at 0.25 s: what sits at sequence time 0 happens then.
  const std::vector<std::string> want = {"scale@0.250000", "inserted@0.250000", "cb 0.5@0.500000",
                                         "moved@1.000000", "after interval@1.500000", "done@2.000000"};
  EXPECT_EQ(j.events, want);
  EXPECT_FALSE(s->IsActive());
  EXPECT_EQ(TweenSystem::Get().Count(), 0);
}

TEST(Sequence, PrependMovesEverythingLater) {
  World::ResetForTests();
  Transform& tr = GameObject::Create("p")->transform();
  Journal j;
  SequenceRef s = Tweens::NewSequence();
  // The first Prepend shifts the callback from 0 to 0.5 and the x move to 0.5–1. The interval then
  // shifts the lot by 0.25: y 0.25–0.75, callback 0.75, x 0.75–1.25. At the shared moment 0.75 the
  // ending tween reports before the callback.
  s->AppendCallback(j.Note("first"))
      ->Append(Tweens::LocalMoveX(tr, 1.0f, 0.5f))
      ->Prepend(Tweens::LocalMoveY(tr, 1.0f, 0.5f)->OnComplete(j.Note("prepended")))
      ->PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s->duration(), 1.25f);
  QuarterFrames(5);
  const std::vector<std::string> want = {"prepended@0.750000", "first@0.750000"};
  EXPECT_EQ(j.events, want);
  EXPECT_EQ(tr.localPosition(), Vec3(1, 1, 0));
}

TEST(Sequence, LoopsReplayOrTurnRound) {
  struct Case {
    LoopType type;
    std::vector<float> xs;  // after each 0.25 s; sequence: x 0 → 1 (0.5 s), x → 3 (0.5 s)
    int callbacks;          // the callback at 0.5 s
  };
  const Case cases[] = {
      {LoopType::Restart, {0.5f, 1, 2, 0, 0.5f, 1, 2, 3, 3}, 2},  // a new loop shows its start
      {LoopType::Yoyo, {0.5f, 1, 2, 3, 2, 1, 0.5f, 0, 0}, 2},  // passed forth, then back
  };
  for (const Case& k : cases) {
    World::ResetForTests();
    Transform& tr = GameObject::Create("p")->transform();
    int callbacks = 0, steps = 0;
    SequenceRef s = Tweens::NewSequence();
    s->Append(Tweens::LocalMoveX(tr, 1.0f, 0.5f)->SetEase(Ease::Linear))
        ->AppendCallback([&] { ++callbacks; })
        ->Append(Tweens::LocalMoveX(tr, 3.0f, 0.5f)->SetEase(Ease::Linear))
        ->SetLoops(2, k.type)
        ->OnStepComplete([&] { ++steps; });
    // The ninth frame lies past the end at 2 s and shows that the final value holds.
    for (size_t i = 0; i < k.xs.size(); ++i) {
      QuarterFrames(1);
      EXPECT_FLOAT_EQ(tr.localPosition().x, k.xs[i]) << static_cast<int>(k.type) << " frame " << i + 1;
    }
    EXPECT_EQ(callbacks, k.callbacks);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s->IsActive());
  }
}

TEST(Sequence, EndlessSequenceKilledRunsOnKillAndStopsChildren) {
  World::ResetForTests();
  GameObject* go = GameObject::Create("p");
  Transform& tr = go->transform();
  int kills = 0, completes = 0, steps = 0;
  TweenRef child = Tweens::LocalRotate(tr, {0, 0, 90}, 0.5f);
  SequenceRef s = Tweens::NewSequence();
  // One loop lasts 0.25 + 0.5 = 0.75 s, so the 12 frames below (3 s) finish four loops.
  s->AppendInterval(0.25f)->Append(child)->SetLoops(-1);
  s->OnKill([&] {
     ++kills;
     tr.SetLocalRotation(Quat(1, 0, 0, 0));  // reset on kill, as a pop effect does
   })
      ->OnComplete([&] { ++completes; })
      ->OnStepComplete([&] { ++steps; });
  EXPECT_EQ(TweenSystem::Get().Count(), 1);  // the child runs inside the sequence
  QuarterFrames(12);
  EXPECT_EQ(steps, 4);
  s->Kill();
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(child->IsActive());
  // A child still running would turn the object away from the rotation that OnKill has just set.
  QuarterFrames(2);
  EXPECT_EQ(tr.localEulerAngles(), Vec3(0));

  // A sequence that is running can no longer change.
  SequenceRef r = Tweens::NewSequence();
  r->AppendInterval(1.0f);
  QuarterFrames(1);
  r->Append(Tweens::LocalMoveX(tr, 1.0f, 1.0f));
  // The interval adds length but no item, so a count of 0 shows the late Append was refused.
  EXPECT_EQ(r->itemCount(), 0u);
  EXPECT_TRUE(Log::Contains("can no longer be changed"));
}
