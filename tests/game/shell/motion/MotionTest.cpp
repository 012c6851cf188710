#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"
#include "game/shell/motion/CircleImage.h"
#include "game/shell/motion/Extensions.h"
#include "game/shell/motion/PolygonCollider2D.h"
#include "game/shell/motion/PreciseImage.h"
#include "game/shell/motion/TransparencyImage.h"
#include "game/shell/motion/UIRight.h"
#include "game/shell/motion/UIZoom.h"
#include "support/GameTest.h"

using engine::GameObject;
using engine::UI;

namespace {

class MotionTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Screen::SetSize(720, 1280);
    engine::Random::Seed(3);
    canvas = UI::CreateCanvas();
  }
  void Seconds(float s) {
    for (int i = 0, n = static_cast<int>(s * 60 + 0.5f); i < n; ++i) {
      engine::Input::BeginFrame();
      engine::World::Get().Frame(1.0f / 60);
    }
  }
  static float AngleZ(const engine::Transform& t) {
    float z = t.localEulerAngles().z;
    while (z < 0) z += 360;
    while (z >= 360) z -= 360;
    return z;
  }
  GameObject* canvas = nullptr;
};

TEST_F(MotionTest, WheelEndsOnTheSlotItReturns) {
  struct Case {
    bool isRange;
    int rangeNum;
  };
  // With isRange true the slot is dictated by rangeNum; the three false rows repeat to try several
  // random draws.
  for (const Case c : {Case{true, 4}, Case{true, 0}, Case{false, 0}, Case{false, 0}, Case{false, 0}}) {
    GameObject* wheel = UI::CreateRect("wheel", canvas, {0, 0}, {400, 400});
    for (int i = 0; i < 6; ++i) UI::CreateImage("slot" + std::to_string(i), wheel, {0, 0}, {60, 60});
    bool done = false;
    float maxTurn = 0;
    const int slot = game::Extensions::StartTurn(*UI::Rect(wheel), 0.4f, 2.0f, c.isRange, c.rangeNum, [&] { done = true; }, {});
    // Allows 150 frames, or 2.5 seconds, for the turn to call done.
    for (int f = 0; f < 150; ++f) {
      Seconds(1.0f / 60);
      maxTurn = std::max(maxTurn, std::abs(wheel->transform().localEulerAngles().z));
    }
    ASSERT_TRUE(done);
    if (c.isRange) {
      EXPECT_EQ(slot, c.rangeNum);
    }
    // Turns 1800° plus the target: the final angle is the slot's 60° sector.
    EXPECT_EQ(static_cast<int>(AngleZ(wheel->transform()) + 0.01f) / 60, slot);
    // Slot 1 sits on the circle of radius 400 × 0.4 to the upper right.
    const engine::Vec2 p = UI::Rect(&wheel->transform().GetChild(1)->gameObject())->anchoredPosition();
    // The radius is 160 and the slot lies 30° above the horizontal: x = 160 × √3/2, about 138.6,
    // and y = 160 × 1/2 = 80.
    EXPECT_NEAR(p.x, 160 * std::sqrt(3.0f) / 2, 0.01f);
    EXPECT_NEAR(p.y, 80, 0.01f);
    GameObject::Destroy(wheel);
    Seconds(1.0f / 60);
  }
}

TEST_F(MotionTest, CircleImageDrawsItsShareOfADisc) {
  struct Case {
    int segements;
    float showPercent;
    int triangles;
  };
  for (const Case c : {Case{100, 1.0f, 100}, Case{100, 0.5f, 50}, Case{40, 0.25f, 10}, Case{100, 0.0f, 0}}) {
    GameObject* go = UI::CreateRect("disc", canvas, {0, 0}, {200, 200});
    auto* img = go->AddComponent<game::CircleImage>();
    img->segements = c.segements;
    img->showPercent = c.showPercent;
    const engine::VertexHelper& mesh = img->GetMesh();
    EXPECT_EQ(mesh.currentIndexCount(), c.triangles * 3) << c.showPercent;
    // A fan of n triangles needs the centre and n + 1 rim points, hence n + 2; an empty disc still
    // has two vertices.
    EXPECT_EQ(mesh.currentVertCount(), c.triangles + 2) << c.showPercent;
    const double disc = std::numbers::pi * 100 * 100;
    // Straight edges cut slightly inside the true circle, so the area is allowed to differ by one
    // percent of the full disc.
    EXPECT_NEAR(mesh.Area(), disc * c.triangles / c.segements, 0.01 * disc) << c.showPercent;
    GameObject::Destroy(go);
  }
}

TEST_F(MotionTest, OddShapedAndInvisibleImagesDecideTheirOwnHits) {
  GameObject* tri = UI::CreateRect("tri", canvas, {0, 0}, {200, 200});
  // The slanted side runs along x + y = 0. The point (-50, -50) is below it and hits, while (60,
  // 60) is above it and misses.
  tri->AddComponent<game::PolygonCollider2D>()->points = {{-100, -100}, {100, -100}, {-100, 100}};
  auto* precise = tri->AddComponent<game::PreciseImage>();
  EXPECT_TRUE(precise->HitTest({-50, -50}));
  EXPECT_FALSE(precise->HitTest({60, 60})) << "inside the rect but outside the outline";

  GameObject* area = UI::CreateRect("area", canvas, {0, -400}, {100, 100});
  auto* invisible = area->AddComponent<game::TransparencyImage>();
  int clicks = 0;
  UI::AddButton(area, [&] { ++clicks; });
  // Nothing is drawn, yet the click below must still land on the area.
  EXPECT_EQ(invisible->GetMesh().currentVertCount(), 0);
  Seconds(1.0f / 60);
  std::string error;
  EXPECT_TRUE(engine::UIEventSystem::Click(*area, &error)) << error;
  Seconds(1.0f / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(MotionTest, ZoomPulsesPausesAndRestartsFromItsRestScale) {
  GameObject* go = UI::CreateRect("btn", canvas, {0, 0}, {100, 100});
  auto* zoom = go->AddComponent<game::UIZoom>();
  Seconds(0.5f);
  EXPECT_NEAR(go->transform().localScale().x, 1.1f, 0.01f);
  Seconds(0.5f);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.01f);
  Seconds(0.25f);
  // Stops halfway through the growing phase, so the held scale differs from the rest scale and the
  // restart below can be told from a resume.
  zoom->Stop();
  const float held = go->transform().localScale().x;
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, held);
  zoom->StartT();
  Seconds(1.0f / 60);
  EXPECT_NEAR(go->transform().localScale().x, 1.0f, 0.01f);
  Seconds(0.5f);
  EXPECT_NEAR(go->transform().localScale().x, 1.1f, 0.01f);
}

// Four slides of 0.8 s end at about 3.2 s. The guide is checked at roughly 3.1 s, still active,
// and again at 3.3 s, hidden.
TEST_F(MotionTest, GuideHandSlidesFourTimesThenHidesTheGuide) {
  GameObject* guide = UI::CreateRect("guide", canvas, {0, 0}, {720, 1280});
  GameObject* hand = UI::CreateRect("Hand", guide, {0, 0}, {80, 80});
  hand->AddComponent<game::UIRight>();
  // Its first frame starts the slide.
  Seconds(0.8f + 1.0f / 60);
  EXPECT_NEAR(hand->transform().localPosition().x, -179, 1);
  Seconds(2.3f);
  EXPECT_TRUE(guide->activeSelf());
  Seconds(0.2f);
  EXPECT_FALSE(guide->activeSelf());
}

}  // namespace
