/*
 * Runs several UI tweens at once and checks their end values after they have had time to finish.
 * One image is destroyed while its tweens are under way, and the later frames must run on without
 * it.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UITweens.h"

using engine::UI;
using engine::Vec2;

TEST(UITweens, ShortcutsReachTheirEndsAndDieWithTheirObject) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  engine::GameObject* canvas = UI::CreateCanvas();
  engine::Image* bar = UI::CreateImage("bar", canvas, {0, 0}, {200, 20});
  bar->type = engine::Image::Type::Filled;
  bar->fillMethod = engine::Image::FillMethod::Horizontal;
  bar->fillAmount = 0;
  engine::CanvasGroup* group = UI::AddGroup(canvas, false);
  auto* rt = bar->gameObject().GetComponent<engine::RectTransform>();
  engine::Image* doomed = UI::CreateImage("doomed", canvas, {0, 0}, {10, 10});

  engine::UITweens::FillAmount(*bar, 0.75f, 0.5f);
  engine::UITweens::Fade(*group, 1, 0.5f);
  engine::UITweens::AnchorPosY(*rt, 300, 0.5f);
  engine::UITweens::ColorTo(*bar, engine::Color(1, 0, 0), 0.5f);
  engine::UITweens::AnchorPos(*doomed->gameObject().GetComponent<engine::RectTransform>(), {100, 100}, 0.5f);
  engine::UITweens::Fade(*doomed, 0, 0.5f);
  // One frame lets the tweens start, so the destroyed image has unfinished ones.
  uitest::Frame();
  engine::GameObject::Destroy(&doomed->gameObject());
  // 40 frames of 1/60 s are about 0.67 s, past the 0.5 s duration.
  for (int i = 0; i < 40; ++i) uitest::Frame();

  EXPECT_FLOAT_EQ(bar->fillAmount, 0.75f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  // AnchorPosY leaves x at 0.
  EXPECT_EQ(rt->anchoredPosition(), Vec2(0, 300));
  EXPECT_EQ(bar->color, engine::Color(1, 0, 0));
  // The mesh must follow the fill: 0.75 of 200 × 20 is 3000.
  EXPECT_NEAR(bar->GetMesh().Area(), 0.75f * 200 * 20, 1e-2);
}
