/*
 * Checks where a three-column grid puts its active children, what size it gives them and how high
 * it makes itself. The settings are applied first and a direct Rebuild does the layout, without
 * running a frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

using engine::GridLayout;
using engine::UI;
using engine::Vec2;

TEST(GridLayout, PlacesActiveChildrenInRowsAndFitsItsHeight) {
  struct Case {
    const char* name;
    engine::TextAnchor align;
    int items;
    std::vector<Vec2> want;  // child centres from the middle of the grid's top edge
    float height;
  };
  using A = engine::TextAnchor;
  // Left: the first centre is -360 + 10 + 100 = -250, and columns and rows step by 200 + 20. Two
  // rows need 10 + 200 + 20 + 200 + 10 = 440. Centred: two items form a block 420 wide, so the
  // first centre is -210 + 100 = -110.
  const Case cases[] = {
      // 3 columns of 200 with 20 between, left-aligned, 10 padding: rows 200 apart downwards.
      {"left", A::UpperLeft, 5, {{-250, -110}, {-30, -110}, {190, -110}, {-250, -330}, {-30, -330}}, 440},
      {"centred block", A::UpperCenter, 2, {{-110, -110}, {110, -110}}, 220},
  };
  for (const Case& c : cases) {
    engine::World::ResetForTests();
    uitest::FreshInput();
    engine::GameObject* content = UI::CreateRect("content", UI::CreateCanvas(), {0, 0}, {720, 100});
    GridLayout* grid = content->AddComponent<GridLayout>();
    grid->cellSize = {200, 200};
    grid->spacing = {20, 20};
    grid->columns = 3;
    grid->padding = {10, 10, 10, 10};
    grid->childAlignment = c.align;
    grid->fitHeight = true;
    std::vector<engine::GameObject*> items;
    // Items start at 10 × 10, so a final 200 × 200 must come from the grid.
    for (int i = 0; i < c.items; ++i) items.push_back(UI::CreateRect("item", content, {0, 0}, {10, 10}));
    UI::CreateRect("hidden", content)->SetActive(false);  // inactive children take no cell
    grid->Rebuild();

    auto* rt = content->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rt->size().y, c.height) << c.name;
    for (int i = 0; i < c.items; ++i) {
      // Local positions count from the centre of the fitted rect, so half the height is taken off:
      // 110 - 220 = -110 for the first row.
      const Vec2 fromTop = Vec2(items[i]->transform().localPosition()) - Vec2(0, c.height / 2);
      EXPECT_EQ(fromTop, c.want[i]) << c.name << " item " << i;
      EXPECT_EQ(items[i]->GetComponent<engine::RectTransform>()->size(), Vec2(200, 200)) << c.name;
    }
  }
}
