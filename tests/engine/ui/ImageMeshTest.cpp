/*
 * Checks the geometry an Image generates: area and bounds of partly filled images, sprite
 * coordinates, and when the mesh is rebuilt. Fields are plain values set from outside; GetMesh
 * compares them with what it last used and rebuilds when they differ, raising meshVersion.
 * BoundsOf reduces a mesh to its extent for comparison.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

using engine::Image;
using engine::UI;
using engine::Vec2;

namespace {
// Starts inside out, so the first vertex replaces both corners. A mesh without vertices keeps
// these values, which is what the "empty" case expects.
struct Bounds {
  Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
};
Bounds BoundsOf(const engine::VertexHelper& vh) {
  Bounds b;
  for (const auto& v : vh.vertices()) {
    b.lo = glm::min(b.lo, Vec2(v.position));
    b.hi = glm::max(b.hi, Vec2(v.position));
  }
  return b;
}
}  // namespace

TEST(ImageMesh, FilledImagesCoverTheirShare) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    float amount;
    float areaShare;
    Vec2 lo, hi;  // bounds of the mesh in a 200 × 100 rect centred on its pivot
  };
  using M = Image::FillMethod;
  // The rect spans ±100 by ±50. A vertical 0.3 from the top is 30 high, so 20 to 50. Clockwise
  // from the bottom sweeps the left half first; clockwise from the top, a quarter is the upper
  // right quadrant. An amount of 3 acts as 1.
  const Case cases[] = {
      {"horizontal half from the left", M::Horizontal, Image::Left, 0.5f, 0.5f, {-100, -50}, {0, 50}},
      {"horizontal quarter from the right", M::Horizontal, Image::Right, 0.25f, 0.25f, {50, -50}, {100, 50}},
      {"vertical 0.3 from the top", M::Vertical, Image::Top, 0.3f, 0.3f, {-100, 20}, {100, 50}},
      {"radial half from the bottom, clockwise", M::Radial360, Image::FromBottom, 0.5f, 0.5f, {-100, -50}, {0, 50}},
      {"radial quarter from the top", M::Radial360, Image::FromTop, 0.25f, 0.25f, {0, 0}, {100, 50}},
      {"radial full", M::Radial360, Image::FromTop, 1.0f, 1.0f, {-100, -50}, {100, 50}},
      {"empty", M::Horizontal, Image::Left, 0.0f, 0.0f, {1e9f, 1e9f}, {-1e9f, -1e9f}},
      {"over-full is full", M::Vertical, Image::Bottom, 3.0f, 1.0f, {-100, -50}, {100, 50}},
  };
  for (const Case& c : cases) {
    engine::World::ResetForTests();
    uitest::FreshInput();
    Image* img = UI::CreateImage("bar", UI::CreateCanvas(), {0, 0}, {200, 100});
    img->type = Image::Type::Filled;
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    const engine::VertexHelper& vh = img->GetMesh();
    // Area catches what the bounds cannot, such as a hole or overlapping triangles.
    EXPECT_NEAR(vh.Area(), c.areaShare * 200 * 100, 1e-2) << c.name;
    const Bounds b = BoundsOf(vh);
    EXPECT_NEAR(b.lo.x, c.lo.x, 1e-3) << c.name;
    EXPECT_NEAR(b.lo.y, c.lo.y, 1e-3) << c.name;
    EXPECT_NEAR(b.hi.x, c.hi.x, 1e-3) << c.name;
    EXPECT_NEAR(b.hi.y, c.hi.y, 1e-3) << c.name;
  }
}

TEST(ImageMesh, RebuildsOnlyWhenAnInputChangesAndMapsTheSpriteRect) {
  engine::World::ResetForTests();
  uitest::FreshInput();
  Image* img = UI::CreateImage("icon", UI::CreateCanvas(), {0, 0}, {100, 100});
  engine::Texture atlas(256, 128);
  auto sprite = engine::Sprite::FromTexture(&atlas);
  sprite->rect = {64, 32, 128, 64};  // the middle of the atlas

  img->GetMesh();
  const unsigned v0 = img->meshVersion();
  // Nothing changed since the last call, so the version has to stay the same.
  img->GetMesh();
  EXPECT_EQ(img->meshVersion(), v0);

  // The image gets a raw pointer, so sprite and atlas must live as long as it draws from them.
  img->sprite = sprite.get();
  img->preserveAspect = true;  // 2:1 sprite in a square: 100 × 50
  const engine::VertexHelper& vh = img->GetMesh();
  EXPECT_NE(img->meshVersion(), v0);
  const Bounds b = BoundsOf(vh);
  EXPECT_EQ(b.lo, Vec2(-50, -25));
  EXPECT_EQ(b.hi, Vec2(50, 25));
  // Minimum and maximum start at opposite ends, so the vertices alone decide the result.
  float uMin = 1, uMax = 0, vMin = 1, vMax = 0;
  for (const auto& v : vh.vertices()) {
    uMin = std::min(uMin, v.uv.x), uMax = std::max(uMax, v.uv.x);
    vMin = std::min(vMin, v.uv.y), vMax = std::max(vMax, v.uv.y);
  }
  // The sprite runs from 64 to 192 of 256 across and from 32 to 96 of 128 in height, so both axes
  // map to 0.25–0.75.
  EXPECT_FLOAT_EQ(uMin, 0.25f);
  EXPECT_FLOAT_EQ(uMax, 0.75f);
  EXPECT_FLOAT_EQ(vMin, 0.25f);
  EXPECT_FLOAT_EQ(vMax, 0.75f);

  const unsigned v1 = img->meshVersion();
  img->color = engine::Color(1, 0, 0);
  // The colour is stored in the vertices, so a change of colour needs a new mesh even though the
  // shape is the same.
  EXPECT_EQ(img->GetMesh().vertices()[0].color, engine::Color(1, 0, 0));
  EXPECT_NE(img->meshVersion(), v1);
}
