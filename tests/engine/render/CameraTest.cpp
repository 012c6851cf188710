/*
 * Checks how a camera maps between world, viewport and screen, and how the main camera is chosen.
 * The projection tests fix the screen at 540 by 960 before converting, because pixel results
 * depend on it. Conversions are compared with hand-worked values, with their own inverses and with
 * the view-projection matrix, in perspective and orthographic form.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

using engine::Camera;
using engine::GameObject;
using engine::Vec3;

namespace {

// One tolerance covers all three components, although in a screen point x and y are pixels and z
// is a depth in world units.
void ExpectNear(const Vec3& a, const Vec3& b, float eps, const char* what) {
  EXPECT_NEAR(a.x, b.x, eps) << what;
  EXPECT_NEAR(a.y, b.y, eps) << what;
  EXPECT_NEAR(a.z, b.z, eps) << what;
}

Camera* MakeCamera(const char* name, Vec3 pos, Vec3 euler, bool ortho) {
  auto* go = GameObject::Create(name);
  go->transform().SetPosition(pos);
  go->transform().SetEulerAngles(euler);
  auto* cam = go->AddComponent<Camera>();
  cam->orthographic = ortho;
  cam->orthographicSize = 8;
  return cam;
}

}  // namespace

// The game's cameras sit at negative z and look along +z at the field.
TEST(Camera, LooksAlongPlusZAndMapsScreenPixels) {
  engine::World::ResetForTests();
  engine::Screen::SetSize(540, 960);
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera("cam", {0, 3, -25}, {0, 0, 0}, ortho);
    const Vec3 centre = cam->WorldToScreenPoint({0, 3, 0});
    // Half of 540 by 960 gives 270 and 480, and the depth is the distance from z = -25 to z = 0.
    ExpectNear(centre, {270, 480, 25}, 1e-3f, "field centre is the screen centre");
    // Right and up in the world are right and up on screen (origin bottom-left).
    const Vec3 rightUp = cam->WorldToScreenPoint({1, 4, 0});
    EXPECT_GT(rightUp.x, 270);
    EXPECT_GT(rightUp.y, 480);
    // Behind the camera: negative depth.
    EXPECT_LT(cam->WorldToScreenPoint({0, 3, -30}).z, 0);
    GameObject::Destroy(&cam->gameObject());
    engine::World::Get().Frame(1 / 60.0f);
  }
}

TEST(Camera, ConversionsRoundTrip) {
  engine::World::ResetForTests();
  engine::Screen::SetSize(540, 960);
  // Cases that leave out the last value keep a lens shift of zero.
  struct Case {
    Vec3 pos, euler;
    bool ortho;
    engine::Vec4 rect;
    engine::Vec2 lensShift{0, 0};
  } cases[] = {
      {{0, 3, -25}, {0, 0, 0}, false, {0, 0, 1, 1}},
      {{2, 10, -12}, {30, 0, 0}, false, {0, 0, 1, 1}},
      {{-4, 6, 5}, {20, 160, 10}, false, {0.25f, 0.1f, 0.5f, 0.8f}},
      {{0, 0, -10}, {0, 0, 0}, true, {0, 0, 1, 1}},
      {{1, 20, 0}, {90, 0, 0}, true, {0.5f, 0, 0.5f, 1}},
      {{0, 3, -25}, {0, 0, 0}, false, {0, 0, 1, 1}, {0, -0.058f}},
      {{0, 0, -10}, {0, 0, 0}, true, {0, 0, 1, 1}, {0.1f, -0.2f}},
      {{-4, 6, 5}, {20, 160, 10}, false, {0.25f, 0.1f, 0.5f, 0.8f}, {-0.05f, 0.03f}},
  };
  const Vec3 points[] = {{0, 0, 0}, {1.5f, -2, 3}, {-3, 4, 7}, {0.2f, 8, -1}};
  int i = 0;
  for (const Case& c : cases) {
    Camera* cam = MakeCamera(("cam" + std::to_string(i++)).c_str(), c.pos, c.euler, c.ortho);
    cam->rect = c.rect;
    cam->lensShift = c.lensShift;
    for (const Vec3& p : points) {
      const Vec3 s = cam->WorldToScreenPoint(p);
      // Points behind the camera or no farther than its near plane are left out. For example, the
      // camera at {-4, 6, 5} turned 160 degrees about y has {-3, 4, 7} behind it.
      if (s.z <= cam->nearClipPlane) continue;
      // The inverse needs the depth kept in s.z, since a pixel alone fixes only a ray and not a
      // point on it.
      ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f, "screen round trip");
      ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(p)), p, 1e-3f, "viewport round trip");
      // The pick ray through the point's pixel passes through the point.
      const engine::Ray ray = cam->ScreenPointToRay(glm::vec2(s.x, s.y));
      EXPECT_NEAR(glm::length(ray.direction), 1, 1e-4f);
      const Vec3 toP = p - ray.origin;
      // With a direction of unit length, the cross product's length is the point's distance from
      // the ray's line. The dot product then rules out a point lying behind the origin.
      EXPECT_NEAR(glm::length(glm::cross(toP, ray.direction)), 0, 1e-2f) << "ray misses";
      EXPECT_GT(glm::dot(toP, ray.direction), 0);
      // The clip-space matrices agree with the point conversions.
      const engine::Vec4 clip = cam->viewProjectionMatrix() * engine::Vec4(p, 1);
      const Vec3 vp = cam->WorldToViewportPoint(p);
      // Clip coordinates divided by w run from -1 to 1 and viewport coordinates from 0 to 1, so a
      // clip value of 0 becomes 0.5. This also holds for the cases with a partial rect, so
      // viewport coordinates are relative to the camera's own rect, not to the whole screen.
      EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, vp.x, 1e-4f);
      EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, vp.y, 1e-4f);
    }
  }
  // Pixel size follows the viewport rect.
  Camera* half = MakeCamera("half", {}, {}, false);
  half->rect = {0.5f, 0, 0.5f, 0.25f};
  // Half of 540 is 270, and a quarter of 960 is 240.
  EXPECT_EQ(half->pixelWidth(), 270);
  EXPECT_EQ(half->pixelHeight(), 240);
}

TEST(Camera, MainPrefersTaggedEnabledCameraAndAllSortByDepth) {
  engine::World::ResetForTests();
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* a = MakeCamera("a", {}, {}, false);
  Camera* b = MakeCamera("b", {}, {}, false);
  Camera* c = MakeCamera("c", {}, {}, false);
  a->depth = 5;
  b->depth = -1;
  c->depth = 2;
  // No camera carries the main tag yet, so the lookup falls back to an untagged one.
  EXPECT_EQ(Camera::main(), a);
  c->gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), c);
  // The tag counts only while the component is enabled and its object is active. Each switch is
  // undone before the next check, so each is tested alone.
  c->SetEnabled(false);
  EXPECT_EQ(Camera::main(), a);
  c->SetEnabled(true);
  c->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), a);
  c->gameObject().SetActive(true);
  const auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 3u);
  // The order is ascending by depth, -1, 2, 5, and not the order of creation.
  EXPECT_EQ(all[0], b);
  EXPECT_EQ(all[1], c);
  EXPECT_EQ(all[2], a);
}

// A lens shift slides the picture by a share of the view without turning the camera: what is straight
// ahead shows that much higher (a negative shift), for both projections.
TEST(Camera, LensShiftSlidesTheImageWithoutTurning) {
  engine::World::ResetForTests();
  engine::Screen::SetSize(540, 960);
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera("shifted", {0, 3, -25}, {0, 0, 0}, ortho);
    // Taken before the shift is set, as the baseline for the differences below.
    const Vec3 plain = cam->WorldToViewportPoint({1, 5, 0});
    cam->lensShift = {0.02f, -0.05f};
    // The shift is subtracted from the viewport position: 0.5 - 0.02 is 0.48 and 0.5 + 0.05 is
    // 0.55. The depth stays 25.
    ExpectNear(cam->WorldToViewportPoint({0, 3, 0}), {0.48f, 0.55f, 25}, 1e-4f, "centre moves up and left");
    const Vec3 moved = cam->WorldToViewportPoint({1, 5, 0});
    // A point away from the centre must move by the same amount, which shows that the picture
    // slides without being scaled.
    EXPECT_NEAR(moved.x - plain.x, -0.02f, 1e-4f);
    EXPECT_NEAR(moved.y - plain.y, 0.05f, 1e-4f);
    EXPECT_NEAR(cam->transform().forward().z, 1, 1e-6f);
    GameObject::Destroy(&cam->gameObject());
    engine::World::Get().Frame(1 / 60.0f);
  }
}
