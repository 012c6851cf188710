/*
 * Checks how the canvas turns a screen size into a scale and a size in canvas units, and how
 * layout follows a resize. FreshInput sets the screen before CreateCanvas, since the canvas
 * derives its numbers from it. Conversions put the origin at the screen centre. After a resize the
 * tests run a frame before reading positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

using engine::Canvas;
using engine::Vec2;

namespace {
// size is pixels divided by scale. For 720 × 720 the ratios to the 720 × 1280 reference are 1 and
// 0.5625; the log average is √0.5625 = 0.75, giving a canvas of 960 × 960.
struct ScaleCase {
  int w, h;
  float scale;      // pixels per canvas unit
  Vec2 size;        // canvas units
};
// 9:16 screens show exactly the reference canvas; other shapes split the difference (log-average).
const ScaleCase kScales[] = {
    {720, 1280, 1.0f, {720, 1280}},
    {540, 960, 0.75f, {720, 1280}},
    {1080, 1920, 1.5f, {720, 1280}},
    {720, 720, std::sqrt(720.0f / 1280.0f), {720 / std::sqrt(720.0f / 1280.0f), 720 / std::sqrt(720.0f / 1280.0f)}},
};
}  // namespace

TEST(Canvas, ScaleSizeAndConversionsFollowTheScreen) {
  for (const ScaleCase& c : kScales) {
    engine::World::ResetForTests();
    uitest::FreshInput(c.w, c.h);
    engine::GameObject* root = engine::UI::CreateCanvas();
    EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(Canvas::Size().x, c.size.x, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(Canvas::Size().y, c.size.y, 1e-3) << c.w << "x" << c.h;
    EXPECT_NEAR(root->GetComponent<engine::RectTransform>()->size().y, c.size.y, 1e-3);
    // Screen corners map to the canvas corners, the centre to the origin, and back again.
    const Vec2 topRight = Canvas::ScreenToCanvas({float(c.w), float(c.h)});
    EXPECT_NEAR(topRight.x, c.size.x / 2, 1e-3);
    EXPECT_NEAR(topRight.y, c.size.y / 2, 1e-3);
    EXPECT_EQ(Canvas::ScreenToCanvas({c.w / 2.0f, c.h / 2.0f}), Vec2(0, 0));
    const Vec2 back = Canvas::CanvasToScreen(Canvas::ScreenToCanvas({12, 34}));
    EXPECT_NEAR(back.x, 12, 1e-3);
    EXPECT_NEAR(back.y, 34, 1e-3);
  }
}

TEST(Canvas, WindowResizeRelaysOutStretchedChildren) {
  engine::World::ResetForTests();
  uitest::FreshInput(720, 1280);
  engine::GameObject* root = engine::UI::CreateCanvas();
  engine::GameObject* topBar = engine::UI::CreateRect("top", root, {0, -50}, {0, 100});
  // The anchors span the whole top edge, so the width of 0 means no difference from the canvas
  // width. The centre lies 50 below the top: 640 - 50 = 590.
  topBar->GetComponent<engine::RectTransform>()->SetAnchors({0, 1}, {1, 1});
  uitest::Frame();
  EXPECT_EQ(Vec2(topBar->transform().position()), Vec2(0, 590));

  engine::Screen::SetSize(1080, 1920);  // same shape, more pixels: same canvas
  uitest::Frame();
  EXPECT_EQ(Vec2(topBar->transform().position()), Vec2(0, 590));
  // At 1.5 pixels per unit the 50 units become 75 pixels.
  EXPECT_EQ(engine::UIEventSystem::ScreenCenterOf(*topBar), Vec2(540, 1920 - 75));

  engine::Screen::SetSize(720, 720);  // square: the canvas is wider and shorter
  uitest::Frame();
  // Read after the frame, when the canvas is 960 high, which puts the bar at 480 - 50 = 430.
  const float h = Canvas::Size().y;
  EXPECT_NEAR(topBar->transform().position().y, h / 2 - 50, 1e-3);
  EXPECT_NEAR(topBar->GetComponent<engine::RectTransform>()->size().x, Canvas::Size().x, 1e-3);
}
