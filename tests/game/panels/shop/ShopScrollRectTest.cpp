/*
 * Exercises the paged scroll view on a small canvas built from code, with simulated drags, keys
 * and wheel turns. Each input picks a target page, which is reported to the two callbacks, and the
 * view then eases towards that page frame by frame. The tests therefore check the target and the
 * callbacks at once, but the position only step by step or after many frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UiTestSupport.h"
#include "game/panels/ShopScrollRect.h"

using engine::UI;
using engine::Vec2;

namespace {

// Has to equal the time step of uitest::Frame, because the expected easing steps are computed from
// it.
constexpr float kDt = 1.0f / 60.0f;

// A 400-wide view over pages of 400 each, on a panel that can be hidden, as the shops build it.
struct PagedView {
  game::ShopScrollRect* paged = nullptr;
  engine::ScrollRect* scroll = nullptr;
  engine::CanvasGroup* group = nullptr;
  std::vector<int> settled;  // changeActionIndex calls
  int changes = 0;           // changeAction calls

  explicit PagedView(std::vector<float> pages) {
    // The world and the input are reset here, as one test builds several views in a row.
    engine::World::ResetForTests();
    uitest::FreshInput();
    engine::UIEventSystem::Get();
    engine::GameObject* canvas = UI::CreateCanvas();
    engine::GameObject* panel = UI::CreateStretched("panel", canvas);
    group = UI::AddGroup(panel, true);
    engine::GameObject* view = &UI::CreateImage("view", panel, {0, 0}, {400, 300})->gameObject();
    view->AddComponent<engine::RectMask2D>();
    // One view width per page: three pages make 1200, of which 800 is hidden and can be scrolled.
    auto* content = UI::CreateRect("content", view, {0, 0}, {400.0f * pages.size(), 300})->GetComponent<engine::RectTransform>();
    // Anchor and pivot lie on the left edge, so an anchored position of 0 means the first page.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    paged = view->AddComponent<game::ShopScrollRect>();
    // Pages and callbacks are in place before the first frame; that frame must not report a page,
    // or the settled lists in the tests would start with an extra entry.
    paged->pageArray = std::move(pages);
    paged->AddAction([this] { ++changes; });
    paged->AddActionIndex([this](int i) { settled.push_back(i); });
    uitest::Frame();
  }
  float Position() const { return scroll->horizontalNormalizedPosition(); }
  // Drags the content left by the share of its hidden width, then lets go.
  void DragTo(float position, float hiddenWidth) {
    // Moving the pointer left raises the position: a release at 0.4 with 400 hidden is a drag of
    // 160, from x 150 to -10.
    uitest::Down({150, 0});
    uitest::MoveTo({150 - position * hiddenWidth, 0});
    EXPECT_NEAR(Position(), position, 1e-4f);
    uitest::Up({150 - position * hiddenWidth, 0});
  }
  // Released right after the one frame that sees it, so a press turns a single page.
  void Key(engine::Key k) {
    engine::Input::KeyDown(k);
    uitest::Frame();
    engine::Input::KeyUp(k);
  }
  void Wheel(Vec2 turn) {
    engine::Input::Scroll(turn);
    uitest::Frame();
  }
};

TEST(ShopScrollRect, LettingGoSettlesOnTheNearestPageAndEasesThereFourPerSecond) {
  struct Case {
    std::vector<float> pages;
    float release;
    int page;
  };
  // The nearest page wins: 0.7 is 0.2 away from 0.5 but 0.3 from 1, so it settles on page 1, while
  // 0.8 goes to page 2.
  const std::vector<Case> cases = {
      {{0, 1}, 0.4f, 0}, {{0, 1}, 0.6f, 1}, {{0, 1}, 0.5f, 0},  // a tie goes to the lower page
      {{0, 0.5f, 1}, 0.7f, 1}, {{0, 0.5f, 1}, 0.8f, 2}, {{0, 0.5f, 1}, 0.2f, 0},
  };
  for (const Case& c : cases) {
    PagedView v(c.pages);
    const float hidden = 400.0f * (c.pages.size() - 1);
    v.DragTo(c.release, hidden);
    const float target = c.pages[static_cast<size_t>(c.page)];
    EXPECT_FLOAT_EQ(v.paged->targetHorizontalPosition, target) << c.release;
    EXPECT_EQ(v.settled, std::vector<int>{c.page}) << c.release;
    EXPECT_EQ(v.changes, 1) << c.release;
    // The frame of the release already takes one step of the easing: a share dt × 4 of the way.
    EXPECT_NEAR(v.Position(), c.release + (target - c.release) * kDt * 4, 1e-3f) << c.release;
    // Each step takes a share of what is left, so the steps shrink: from 0.6 towards 1 the view
    // reaches about 0.627, then about 0.652.
    const float before = v.Position();
    uitest::Frame();
    EXPECT_NEAR(v.Position(), before + (target - before) * kDt * 4, 1e-3f) << c.release;
    // After 120 more frames about 0.03% of the distance remains, well inside the tolerance.
    for (int i = 0; i < 120; ++i) uitest::Frame();
    EXPECT_NEAR(v.Position(), target, 1e-3f) << c.release;
  }
}

TEST(ShopScrollRect, ArrowsAndWheelTurnOnePageWhileTheViewIsShown) {
  PagedView v({0, 0.5f, 1});
  EXPECT_TRUE(v.paged->IsMaxLeft());
  v.Key(engine::Key::Right);
  EXPECT_FLOAT_EQ(v.paged->targetHorizontalPosition, 0.5f);
  v.Wheel({0, -1});  // towards the player: the next page
  EXPECT_TRUE(v.paged->IsMaxRight());
  v.Key(engine::Key::Right);  // already the last page
  EXPECT_TRUE(v.paged->IsMaxRight());
  // Two entries for three inputs: pressing Right on the last page reports nothing.
  EXPECT_EQ(v.settled, (std::vector<int>{1, 2}));
  v.Wheel({0, 1});
  EXPECT_FLOAT_EQ(v.paged->targetHorizontalPosition, 0.5f);
  v.Key(engine::Key::Left);
  EXPECT_TRUE(v.paged->IsMaxLeft());

  // A hidden shop leaves the keys to the rest of the game.
  UI::SetShown(v.group, false);
  v.Key(engine::Key::Right);
  v.Wheel({0, -1});
  EXPECT_TRUE(v.paged->IsMaxLeft());
  // The last two entries come from the wheel and the Left key; the inputs sent while hidden added
  // none.
  EXPECT_EQ(v.settled, (std::vector<int>{1, 2, 1, 0}));
}

TEST(ShopScrollRect, OpeningAPageWithTogglesLeavesTheMoveToTheirHandlers) {
  PagedView v({0, 1});
  engine::GameObject* t0 = UI::CreateRect("t0", &v.paged->gameObject());
  engine::GameObject* t1 = UI::CreateRect("t1", &v.paged->gameObject());
  auto* a = UI::AddToggle(t0, true);
  auto* b = UI::AddToggle(t1, false);
  // OpenToggle only switches the toggle on, and this listener does the moving. The single change
  // counted at the end shows that the page is not moved a second time.
  b->onValueChanged.AddListener([&](bool on) {
    if (on) v.paged->MoveToPage(1);
  });
  v.paged->toggleArray = {a, b};
  v.paged->OpenToggle(1);
  EXPECT_TRUE(b->isOn());
  EXPECT_TRUE(v.paged->IsMaxRight());
  EXPECT_EQ(v.changes, 1);
}

}  // namespace
