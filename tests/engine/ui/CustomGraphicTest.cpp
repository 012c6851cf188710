#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

using engine::Graphic;
using engine::UI;
using engine::Vec2;

namespace {
// A disc drawn as a fan that only takes hits inside the disc: the shape of the game's round images.
class Disc : public Graphic {
 public:
  NM_COMPONENT_CLONE(Disc)
  int segments = 32;
  void PopulateMesh(engine::VertexHelper& vh) override {
    vh.Clear();
    const float r = rect().width / 2;
    const int c = vh.AddVert(Vec2(0, 0), color, Vec2(0.5f, 0.5f));
    for (int k = 0; k <= segments; ++k) {
      const float a = k * 2 * std::numbers::pi_v<float> / segments;
      vh.AddVert(Vec2(std::cos(a), std::sin(a)) * r, color, Vec2(0.5f, 0.5f));
    }
    for (int k = 0; k < segments; ++k) vh.AddTriangle(k + 1, c, k + 2);
  }
  bool HitTest(Vec2 p) const override { return glm::length(p) <= rect().width / 2; }
};

// Draws nothing, still catches the pointer.
class ClickArea : public Graphic {
 public:
  NM_COMPONENT_CLONE(ClickArea)
  void PopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};
}  // namespace

TEST(CustomGraphic, OwnMeshAndHitTestDecideWhatIsDrawnAndHit) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  engine::GameObject* canvas = UI::CreateCanvas();
  engine::GameObject* wheel = UI::CreateRect("wheel", canvas, {0, 0}, {200, 200});
  Disc* disc = wheel->AddComponent<Disc>();
  int clicks = 0;
  UI::AddButton(wheel, [&] { ++clicks; });
  engine::GameObject* invisible = UI::CreateRect("area", canvas, {0, -400}, {100, 100});
  invisible->AddComponent<ClickArea>();
  UI::AddButton(invisible, [&] { clicks += 10; });

  EXPECT_EQ(disc->GetMesh().currentIndexCount(), 32 * 3);
  EXPECT_NEAR(disc->GetMesh().Area(), std::numbers::pi * 100 * 100, 0.01 * std::numbers::pi * 100 * 100);
  EXPECT_EQ(invisible->GetComponent<ClickArea>()->GetMesh().currentVertCount(), 0);

  uitest::Tap({90, 90});  // inside the rect, outside the disc
  EXPECT_EQ(clicks, 0);
  uitest::Tap({60, 60});
  EXPECT_EQ(clicks, 1);
  // Scaled down (a pop-in): hits are tested in the graphic's own plane.
  wheel->transform().SetLocalScale({0.5f, 0.5f, 1});
  uitest::Tap({60, 60});
  EXPECT_EQ(clicks, 1);
  ASSERT_TRUE(engine::UIEventSystem::Click(*invisible));
  EXPECT_EQ(clicks, 11);

  // The draw list has both, in hierarchy order, with the canvas-group alpha folded in.
  UI::AddGroup(canvas)->alpha = 0.5f;
  std::vector<engine::UIDrawItem> items;
  engine::Canvas::Main()->CollectDrawItems(items);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].graphic, disc);
  EXPECT_FLOAT_EQ(items[1].multiplier.a, 0.5f);
}
