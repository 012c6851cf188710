/*
 * Checks horizontal scrolling over a fixture of three pages, both when code sets the position and
 * when the pointer drags it. Either way the content's anchored x moves between 0 and -800, and the
 * normalised position reports how far along it is. The drag test also counts the change events and
 * probes a point outside the viewport.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

using engine::GameObject;
using engine::ScrollRect;
using engine::UI;
using engine::Vec2;

namespace {
// A 400-wide viewport over three 400-wide pages, like the shop's paged views.
struct Pages {
  ScrollRect* scroll;
  engine::RectTransform* content;
  Pages() {
    GameObject* canvas = UI::CreateCanvas();
    GameObject* view = &UI::CreateImage("view", canvas, {0, 0}, {400, 300})->gameObject();
    view->AddComponent<engine::RectMask2D>();
    content = UI::CreateRect("content", view, {0, 0}, {1200, 300})->GetComponent<engine::RectTransform>();
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll = view->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
  }
};
}  // namespace

TEST(ScrollRect, NormalisedPositionMapsToContentAndClamps) {
  struct Case {
    float set, want, contentX;
  };
  // The range is content less viewport, 1200 - 400 = 800, so 0.5 gives x = -400. A request of 1.7
  // is held at 1, hence -800.
  const Case cases[] = {{0, 0, 0}, {0.5f, 0.5f, -400}, {1, 1, -800}, {1.7f, 1, -800}, {-0.3f, 0, 0}};
  for (const Case& c : cases) {
    // A new scene for each case keeps one scroll position from leaking into the next.
    engine::World::ResetForTests();
    uitest::FreshInput();
    Pages p;
    p.scroll->SetHorizontalNormalizedPosition(c.set);
    EXPECT_FLOAT_EQ(p.scroll->horizontalNormalizedPosition(), c.want) << c.set;
    EXPECT_FLOAT_EQ(p.content->anchoredPosition().x, c.contentX) << c.set;
  }
}

TEST(ScrollRect, DraggingMovesContentWithinTheEdgesAndReportsChanges) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  Pages p;
  std::vector<Vec2> values;
  p.scroll->onValueChanged.AddListener([&](Vec2 v) { values.push_back(v); });
  uitest::Frame();

  uitest::Down({100, 0});
  uitest::MoveTo({-100, 50});  // left by 200: half a page; vertical is off
  // 200 of the 800 scrollable units is 0.25.
  EXPECT_FLOAT_EQ(p.scroll->horizontalNormalizedPosition(), 0.25f);
  EXPECT_FLOAT_EQ(p.content->anchoredPosition().y, 0);
  uitest::MoveTo({150, 0});  // past the left edge: held there
  // Moving right by 250 from x = -200 would reach 50, so the clamp holds it at 0.
  EXPECT_FLOAT_EQ(p.scroll->horizontalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(p.content->anchoredPosition().x, 0);
  uitest::Up({150, 0});
  // One report for each move; the press and the release change nothing and add none.
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(values[0].x, 0.25f);
  EXPECT_FLOAT_EQ(values[1].x, 0);

  // Outside the viewport the content is masked: neither hit nor dragged.
  p.scroll->SetHorizontalNormalizedPosition(0);
  // The viewport ends at x = 200, while the content at its start reaches 1000. RaycastAt takes
  // pixels, hence Px.
  EXPECT_EQ(engine::UIEventSystem::RaycastAt(uitest::Px({300, 0})), nullptr);
}
