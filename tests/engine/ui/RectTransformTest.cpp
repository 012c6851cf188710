/*
 * Checks how anchors, pivot, size delta and anchored position turn into a Transform position and a
 * size, and that the two sides stay in step. The first test walks a table of single placements;
 * the others resize a parent, move the Transform directly and copy an object under a different
 * parent. Every test resets the world and the input before it builds its rectangles, since both
 * are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using engine::GameObject;
using engine::RectTransform;
using engine::UI;
using engine::Vec2;

namespace {
struct LayoutCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  // The parent spans -200 to 200 across and -100 to 100 up, so positions are measured from its
  // middle.
  Vec2 wantLocal;  // Transform local position inside a 400 × 200 parent with a centred pivot
  Vec2 wantSize;
};

// The position is the pivot's point between the anchors plus the anchored offset; the size is the
// anchor span plus sizeDelta. Bottom right: (200, -100) + (-25, 20) = (175, -80). Insets: 400 - 30
// = 370 wide, 200 - 20 = 180 high.
const LayoutCase kLayout[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {10, 20}, {50, 40}},
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 40}, {-195, 95}, {50, 40}},
    {"bottom-right, centred pivot", {1, 0}, {1, 0}, {0.5f, 0.5f}, {-25, 20}, {50, 40}, {175, -80}, {50, 40}},
    {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {400, 200}},
    {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-30, -20}, {5, 0}, {370, 180}},
    {"top bar, pivot at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {0, 100}, {400, 60}},
};
}  // namespace

TEST(RectTransform, AnchorsPivotsAndSizesPlaceTheTransform) {
  for (const LayoutCase& c : kLayout) {
    engine::World::ResetForTests();
    uitest::FreshInput();
    GameObject* parent = UI::CreateRect("parent", nullptr, {0, 0}, {400, 200});
    GameObject* child = UI::CreateRect("child", parent);
    RectTransform* rt = child->GetComponent<RectTransform>();
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(Vec2(child->transform().localPosition()), c.wantLocal) << c.name;
    EXPECT_EQ(rt->size(), c.wantSize) << c.name;
    // The rect is relative to the pivot: the top bar's (0.5, 1) with 400 × 60 gives a minimum of
    // (-200, -60).
    EXPECT_EQ(rt->rect().min(), -c.pivot * c.wantSize) << c.name;
  }
}

TEST(RectTransform, ParentResizeKeepsAnchoredPositionsThroughNestedStretches) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* root = UI::CreateRect("root", nullptr, {0, 0}, {400, 200});
  GameObject* panel = UI::CreateStretched("panel", root, {10, 10}, {10, 10});  // 380 × 180
  GameObject* corner = UI::CreateRect("corner", panel, {-20, -20}, {40, 40});
  corner->GetComponent<RectTransform>()->SetAnchors({1, 1}, {1, 1});
  // The panel's top right corner is (190, 90); the offset of (-20, -20) survives the change of
  // anchors.
  EXPECT_EQ(Vec2(corner->transform().position()), Vec2(170, 70));

  root->GetComponent<RectTransform>()->SetSizeDelta({600, 300});

  EXPECT_EQ(panel->GetComponent<RectTransform>()->size(), Vec2(580, 280));
  EXPECT_EQ(corner->GetComponent<RectTransform>()->anchoredPosition(), Vec2(-20, -20));
  // The panel's corner has moved to (290, 140), and the same offset applies.
  EXPECT_EQ(Vec2(corner->transform().position()), Vec2(270, 120));
}

TEST(RectTransform, MovingTheTransformMovesTheAnchoredPosition) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* parent = UI::CreateRect("parent", nullptr, {0, 0}, {400, 200});
  GameObject* child = UI::CreateRect("child", parent, {0, 0}, {50, 50});
  RectTransform* rt = child->GetComponent<RectTransform>();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetAnchoredPosition({30, 40});
  // A tween or a motion component moves the Transform; the layout must follow, not undo it.
  child->transform().SetLocalPosition({-100, 0, 0});
  // Measured from the parent's lower left corner (-200, -100): -100 + 200 = 100 and 0 + 100 = 100.
  EXPECT_EQ(rt->anchoredPosition(), Vec2(100, 100));
  parent->GetComponent<RectTransform>()->SetSizeDelta({200, 100});
  // The corner is now (-100, -50); adding the kept (100, 100) gives (0, 50).
  EXPECT_EQ(Vec2(child->transform().localPosition()), Vec2(0, 50));
}

TEST(RectTransform, CopiesKeepTheirLayoutUnderANewParent) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  GameObject* small = UI::CreateRect("small", nullptr, {0, 0}, {100, 100});
  GameObject* big = UI::CreateRect("big", nullptr, {0, 0}, {500, 300});
  GameObject* item = UI::CreateRect("item", small, {10, -10}, {20, 20});
  item->GetComponent<RectTransform>()->SetAnchors({0, 1}, {0, 1});

  GameObject* copy = GameObject::Instantiate(*item, &big->transform());

  RectTransform* rt = copy->GetComponent<RectTransform>();
  EXPECT_EQ(rt->anchoredPosition(), Vec2(10, -10));
  // The top left corner of big is (-250, 150), so the copied offset lands at (-240, 140).
  EXPECT_EQ(Vec2(copy->transform().localPosition()), Vec2(-240, 140));
}
