/*
 * Loads the picture of each item on sale, boils it down to a mean colour and a share of drawn
 * pixels, and compares these summaries pair by pair. Tile icons of balls and skins are compared
 * together in one pool, skin backgrounds among themselves with a stricter limit. Ball meshes are
 * not compared; they are checked for being there, for one colour per vertex and for having no
 * sub-meshes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "content/Content.h"
#include "game/data/DataFixture.h"

namespace {

struct Picture {
  engine::Vec4 mean{0};    // mean colour of the drawn pixels
  float coverage = 0;      // share of the picture drawn
};

Picture Measure(const engine::Texture& t) {
  Picture p;
  double n = 0;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      const engine::Color c = t.GetPixel(x, y);
      // Pixels less than half opaque count as not drawn: they lower the coverage but leave the
      // mean colour alone.
      if (c.a < 0.5f) continue;
      p.mean += engine::Vec4(c.r, c.g, c.b, 1);
      ++n;
    }
  }
  // A fully transparent picture keeps a zero mean instead of dividing by zero.
  if (n > 0) p.mean /= static_cast<float>(n);
  p.coverage = static_cast<float>(n / (static_cast<double>(t.width()) * t.height()));
  return p;
}

// Adds colour distance and coverage difference, so the same colour filling 0.3 of one picture and
// 0.4 of another gives 0.1, just over the icon limit of 0.08.
float Apart(const Picture& a, const Picture& b) {
  return glm::length(engine::Vec3(a.mean) - engine::Vec3(b.mean)) + std::abs(a.coverage - b.coverage);
}

// Every look the shop sells has its own tile picture and mesh, and every skin its own background: no two
// are near copies of each other.
TEST_F(DataTest, EveryLookOnSaleIsToldApartFromTheOthers) {
  StartGame();
  content::RegisterAll();
  const auto& tables = game::StaticData::Instance();
  struct Row {
    std::string icon, look;
    bool ball;
  };
  std::vector<Row> rows;
  for (const auto& b : tables.GetBallInfoList()) rows.push_back({b.IconName, b.PrefabName, true});
  for (const auto& s : tables.GetSkinInfoList()) rows.push_back({s.IconName, s.TexturesName, false});
  std::vector<Picture> icons, looks;
  for (const Row& r : rows) {
    engine::Sprite* icon = engine::Resources::Load<engine::Sprite>("Textures/shop/" + r.icon);
    ASSERT_TRUE(icon && icon->texture) << r.icon;
    icons.push_back(Measure(*icon->texture));
    if (r.ball) {
      engine::Mesh* m = engine::Resources::Load<engine::Mesh>("Cube/Ball/" + r.look);
      ASSERT_NE(m, nullptr) << r.look;
      ASSERT_EQ(m->colors.size(), m->positions.size()) << r.look;
      EXPECT_TRUE(m->subMeshes.empty()) << r.look << ": the pieces wear one material";
    } else {
      engine::Sprite* bg = engine::Resources::Load<engine::Sprite>("Textures/skin/" + r.look);
      ASSERT_TRUE(bg && bg->texture) << r.look;
      looks.push_back(Measure(*bg->texture));
    }
  }
  for (size_t i = 0; i < icons.size(); ++i) {
    for (size_t j = i + 1; j < icons.size(); ++j) {
      EXPECT_GT(Apart(icons[i], icons[j]), 0.08f) << rows[i].icon << " vs " << rows[j].icon;
    }
  }
  // Indices here count skins only, since balls add nothing to looks; they are not row numbers.
  for (size_t i = 0; i < looks.size(); ++i) {
    for (size_t j = i + 1; j < looks.size(); ++j) EXPECT_GT(Apart(looks[i], looks[j]), 0.15f) << i << " vs " << j;
  }
}

}  // namespace
