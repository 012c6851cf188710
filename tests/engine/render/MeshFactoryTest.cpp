#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"

using engine::Mesh;
using engine::MeshFactory;
using engine::Vec3;

// Every generated shape: valid indices, unit normals pointing out of the shape, and triangles wound
// so that the renderer's back-face culling keeps the outside.
TEST(MeshFactory, ShapesAreClosedOutwardAndWoundForCulling) {
  engine::World::ResetForTests();
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    size_t vertices;   // 0: not checked
    bool convex;       // normals point away from the centre
  } cases[] = {
      {"sphere", [] { return MeshFactory::Sphere(0.5f, 32, 16); }, 33 * 17, true},
      {"box", [] { return MeshFactory::Box(Vec3(1, 2, 3)); }, 24, true},
      {"rounded box", [] { return MeshFactory::RoundedBox(Vec3(1), 0.2f, 3); }, 6 * 8 * 8, true},
      {"quad", [] { return MeshFactory::Quad(); }, 4, false},
      {"plane", [] { return MeshFactory::Plane(engine::Vec2(10), 4); }, 25, false},
      {"cylinder", [] { return MeshFactory::Cylinder(0.5f, 1, 24); }, 2 * 25 + 2 * 26, true},
      {"torus", [] { return MeshFactory::Torus(0.5f, 0.1f, 24, 8); }, 25 * 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = c.make();
    ASSERT_FALSE(m->indices.empty());
    if (c.vertices) {
      EXPECT_EQ(m->positions.size(), c.vertices);
    }
    ASSERT_EQ(m->normals.size(), m->positions.size());
    ASSERT_EQ(m->uvs.size(), m->positions.size());
    ASSERT_EQ(m->indices.size() % 3, 0u);
    for (const Vec3& n : m->normals) ASSERT_NEAR(glm::length(n), 1, 1e-3f);
    const Vec3 centre = (m->boundsMin() + m->boundsMax()) * 0.5f;
    for (size_t i = 0; i < m->indices.size(); i += 3) {
      const uint32_t a = m->indices[i], b = m->indices[i + 1], k = m->indices[i + 2];
      ASSERT_LT(std::max({a, b, k}), m->positions.size());
      const Vec3 face = glm::cross(m->positions[b] - m->positions[a], m->positions[k] - m->positions[a]);
      const Vec3 n = m->normals[a] + m->normals[b] + m->normals[k];
      ASSERT_GT(glm::dot(face, n), 0) << "triangle " << i / 3 << " wound against its normals";
      if (c.convex) {
        const Vec3 mid = (m->positions[a] + m->positions[b] + m->positions[k]) / 3.0f;
        ASSERT_GT(glm::dot(n, mid - centre), 0) << "normal points inwards";
      }
    }
  }
}

// Faces read upright from a camera looking along +z: on the quad and the box's front, u grows with +x
// and v with +y; the quad faces the camera.
TEST(MeshFactory, FrontFacesMapTexturesUpright) {
  engine::World::ResetForTests();
  for (auto m : {MeshFactory::Quad(), MeshFactory::Box()}) {
    int front = 0;
    for (size_t i = 0; i < m->positions.size(); ++i) {
      if (m->normals[i].z > -0.99f) continue;
      ++front;
      EXPECT_NEAR(m->uvs[i].x, m->positions[i].x + 0.5f, 1e-4f);
      EXPECT_NEAR(m->uvs[i].y, m->positions[i].y + 0.5f, 1e-4f);
    }
    EXPECT_EQ(front, 4);
  }
  const auto s = MeshFactory::Sphere();
  // The sphere's u = 0.5 seam-free middle faces the camera.
  for (size_t i = 0; i < s->positions.size(); ++i) {
    if (std::abs(s->uvs[i].x - 0.5f) < 1e-4f && std::abs(s->uvs[i].y - 0.5f) < 1e-4f) {
      EXPECT_LT(s->normals[i].z, -0.99f);
    }
  }
}

TEST(MeshFactory, AppendAddsASubMesh) {
  engine::World::ResetForTests();
  auto m = MeshFactory::Box();
  const size_t before = m->indices.size();
  const unsigned version = m->version();
  MeshFactory::Append(*m, *MeshFactory::Sphere(0.2f, 8, 4), Vec3(0, 1, 0));
  ASSERT_EQ(m->subMeshes.size(), 2u);
  EXPECT_EQ(m->subMeshes[0].count, before);
  EXPECT_EQ(m->subMeshes[1].first, before);
  EXPECT_EQ(m->subMeshes[1].first + m->subMeshes[1].count, m->indices.size());
  EXPECT_NEAR(m->boundsMax().y, 1.2f, 1e-4f);
  EXPECT_NE(m->version(), version);
}
