#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITweens.h"

using engine::GameObject;
using engine::Transform;
using engine::UI;

namespace {

// The same endless loop on two twins: one on a panel that stays open, one on a panel that is closed for a
// while and then opened. Once open, the second must show exactly what the first shows.
struct LoopCase {
  const char* name;
  std::function<void(Transform&)> start;
};

void ExpectSame(const Transform& seen, const Transform& hidden, const char* when) {
  SCOPED_TRACE(when);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(seen.localRotation()[i], hidden.localRotation()[i], 1e-5f);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(seen.localScale()[i], hidden.localScale()[i], 1e-5f);
    EXPECT_NEAR(seen.localPosition()[i], hidden.localPosition()[i], 1e-3f);
  }
}

const std::vector<LoopCase>& Cases() {
  static const std::vector<LoopCase> cases = {
      {"turn, incremental",
       [](Transform& t) {
         engine::Tweens::LocalRotate(t, {0, 0, 180}, 1.6f, engine::RotateMode::LocalAxisAdd)
             ->SetEase(engine::Ease::Linear)
             ->SetLoops(-1, engine::LoopType::Incremental);
       }},
      {"pulse, yoyo", [](Transform& t) { engine::Tweens::Scale(t, 1.15f, 0.4f)->SetLoops(-1, engine::LoopType::Yoyo); }},
      {"wobble sequence, restart",
       [](Transform& t) {
         auto seq = engine::Tweens::NewSequence();
         seq->AppendInterval(1);
         seq->Append(engine::Tweens::LocalRotate(t, {0, 0, -15}, 0.25f));
         seq->Append(engine::Tweens::LocalRotate(t, {0, 0, 15}, 0.5f));
         seq->Append(engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.25f));
         seq->SetLoops(-1);
       }},
      {"bob (a move)",
       [](Transform& t) {
         engine::Tweens::LocalMove(t, {-10, 20, 0}, 0.7f)->SetRelative()->SetLoops(-1, engine::LoopType::Yoyo);
       }},
  };
  return cases;
}

struct Twins {
  engine::CanvasGroup* closing;
  Transform* seen;
  Transform* hidden;
  explicit Twins(const LoopCase& c) {
    engine::World::ResetForTests();
    uitest::FreshInput();
    GameObject* canvas = UI::CreateCanvas();
    GameObject* open = &UI::CreateImage("open", canvas, {0, 0}, {300, 300})->gameObject();
    UI::AddGroup(open, true);
    GameObject* panel = &UI::CreateImage("panel", canvas, {0, 0}, {300, 300})->gameObject();
    closing = UI::AddGroup(panel, true);
    seen = &UI::CreateImage("a", open, {0, 0}, {50, 50})->transform();
    hidden = &UI::CreateImage("b", &UI::CreateImage("row", panel, {0, 0}, {100, 100})->gameObject(), {0, 0}, {50, 50})->transform();
    c.start(*seen);
    c.start(*hidden);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) uitest::Frame();
  }
};

}  // namespace

TEST(HiddenLoop, AnEndlessLoopOnAClosedPanelIsInItsPhaseWhenThePanelOpens) {
  for (const LoopCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    Twins w(c);
    w.Frames(23);
    ExpectSame(*w.seen, *w.hidden, "both open");
    UI::SetShown(w.closing, false);
    w.Frames(157);  // several loops, ending mid-loop
    UI::SetShown(w.closing, true);
    w.Frames(1);
    ExpectSame(*w.seen, *w.hidden, "opened at once");
    w.Frames(40);
    ExpectSame(*w.seen, *w.hidden, "open again");

    // Opened by a fade that runs after the loop in the same tween phase: in phase from the first faint frame.
    UI::SetShown(w.closing, false);
    w.Frames(61);
    w.closing->blocksRaycasts = true;
    engine::UITweens::Fade(*w.closing, 1, 0.2f);
    for (int i = 0; i < 15; ++i) {
      w.Frames(1);
      if (w.closing->alpha > 0) ExpectSame(*w.seen, *w.hidden, "fading in");
    }
    EXPECT_EQ(w.closing->alpha, 1.0f);
  }
}

TEST(HiddenLoop, ALoopWithACallbackKeepsRunningOnAClosedPanel) {
  Twins w(Cases()[0]);
  int seenLoops = 0, hiddenLoops = 0;
  engine::Tweens::Scale(*w.seen, 1.2f, 0.25f)->SetLoops(-1, engine::LoopType::Yoyo)->OnStepComplete([&] { ++seenLoops; });
  engine::Tweens::Scale(*w.hidden, 1.2f, 0.25f)->SetLoops(-1, engine::LoopType::Yoyo)->OnStepComplete([&] { ++hiddenLoops; });
  UI::SetShown(w.closing, false);
  w.Frames(100);
  EXPECT_GT(seenLoops, 5);
  EXPECT_EQ(hiddenLoops, seenLoops);
}
