/*
 * Builds meshes for the pieces: ball shapes chosen by a word in the name, and cubes whose front is
 * a part of its own. SplitFace sorts a cube's triangles into a face part and a body part, and
 * CrownedCube relies on that order when it adds its crown to the body. Unlike BallLooks::Mesh,
 * nothing here sets vertex colours.
 */
#include "content/art/MeshArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFactory.h"

namespace content {

using engine::Mesh;
using engine::MeshFactory;
using engine::Vec3;

namespace {
// Splits a mesh's triangles into two parts: those facing −z first, then the rest.
void SplitFace(Mesh& m) {
  // Only the index list is reordered. Vertices stay where they are and each triangle keeps its
  // winding.
  std::vector<uint32_t> face, body;
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const Vec3 n = m.normals[m.indices[i]] + m.normals[m.indices[i + 1]] + m.normals[m.indices[i + 2]];
    // The summed corner normals must point within about 18 degrees of -z. This keeps the flat
    // front and sends the more steeply turned rounded edges to the body.
    auto& dst = glm::normalize(n).z < -0.95f ? face : body;
    dst.insert(dst.end(), {m.indices[i], m.indices[i + 1], m.indices[i + 2]});
  }
  m.indices = face;
  m.indices.insert(m.indices.end(), body.begin(), body.end());
  // Each part is a start and a count: 6 face indices and 300 body indices would give {0, 6} and
  // {6, 300}.
  m.subMeshes = {{0, static_cast<uint32_t>(face.size())},
                 {static_cast<uint32_t>(face.size()), static_cast<uint32_t>(body.size())}};
  m.MarkChanged();
}

bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }
}  // namespace

// The tests run from top to bottom and the first word found wins; a name with none of them gets a
// plain sphere.
std::shared_ptr<Mesh> MeshArt::BallLook(std::string_view name) {
  std::shared_ptr<Mesh> m;
  if (Has(name, "lowpoly")) {
    m = MeshFactory::Faceted(*MeshFactory::Sphere(0.5f, 10, 6));
  } else if (Has(name, "gem")) {
    m = MeshFactory::Faceted(*MeshFactory::Sphere(0.5f, 8, 4));
  } else if (Has(name, "dodeca")) {
    m = MeshFactory::Faceted(*MeshFactory::Sphere(0.5f, 6, 5));
  } else if (Has(name, "soccer")) {
    m = MeshFactory::Faceted(*MeshFactory::Sphere(0.5f, 16, 10));
  } else if (Has(name, "puck")) {
    m = MeshFactory::Cylinder(0.5f, 0.5f, 40);
    // Stand the puck face-on to the camera.
    for (Vec3& p : m->positions) p = Vec3(p.x, -p.z, p.y);
    for (Vec3& n : m->normals) n = Vec3(n.x, -n.z, n.y);
  } else if (Has(name, "planet")) {
    m = MeshFactory::Sphere(0.42f, 32, 16);
    MeshFactory::Append(*m, *MeshFactory::Torus(0.52f, 0.04f, 48, 8));
    // Set after the ring is appended, so that one part covers the indices of both sphere and ring.
    m->subMeshes = {{0, static_cast<uint32_t>(m->indices.size())}};
  } else if (Has(name, "bumpy") || Has(name, "star")) {
    m = MeshFactory::Sphere(0.5f, 40, 20);
    const float lobes = Has(name, "star") ? 5.0f : 9.0f;
    for (size_t i = 0; i < m->positions.size(); ++i) {
      const Vec3 n = m->normals[i];
      const float a = std::atan2(n.y, n.x), b = std::acos(std::clamp(n.z, -1.0f, 1.0f));
      // At the equator the radius factor swings between 0.8 and 1.0; at the poles sin(b) brings it
      // to 0.9 whatever the angle, which keeps the surface closed.
      const float k = 0.9f + 0.1f * std::cos(lobes * a) * std::sin(b);
      m->positions[i] = n * 0.5f * k;
    }
    // Normals from the new shape: average of the faces round each vertex.
    std::vector<Vec3> acc(m->positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < m->indices.size(); i += 3) {
      const uint32_t a = m->indices[i], b = m->indices[i + 1], c = m->indices[i + 2];
      const Vec3 f = glm::cross(m->positions[b] - m->positions[a], m->positions[c] - m->positions[a]);
      acc[a] += f;
      acc[b] += f;
      acc[c] += f;
    }
    for (size_t i = 0; i < acc.size(); ++i) {
      if (glm::dot(acc[i], acc[i]) > 0) m->normals[i] = glm::normalize(acc[i]);
    }
  } else {
    m = MeshFactory::Sphere(0.5f, 32, 16);
  }
  m->name = std::string(name);
  m->MarkChanged();
  return m;
}

// Rounding is a fraction of the size, so size 2 with rounding 0.1 gives a corner radius of 0.2.
std::shared_ptr<Mesh> MeshArt::NumberedCube(float size, float rounding) {
  auto m = MeshFactory::RoundedBox(Vec3(size), rounding * size, 3);
  SplitFace(*m);
  m->name = "NumberedCube";
  return m;
}

std::shared_ptr<Mesh> MeshArt::CrownedCube() {
  auto m = NumberedCube();
  // Crown: a band and five points on top, all part of the body.
  auto crown = std::make_shared<Mesh>();
  MeshFactory::Append(*crown, *MeshFactory::Cylinder(0.42f, 0.1f, 32), Vec3(0, 0.55f, 0));
  for (int i = 0; i < 5; ++i) {
    const float a = 6.2831853f * i / 5;
    MeshFactory::Append(*crown, *MeshFactory::Sphere(0.07f, 10, 6),
                        Vec3(std::cos(a) * 0.36f, 0.7f, std::sin(a) * 0.36f));
  }
  // Must be read before the crown's vertices are added: crown index 0 then becomes base, the first
  // new vertex.
  const uint32_t base = static_cast<uint32_t>(m->positions.size());
  m->positions.insert(m->positions.end(), crown->positions.begin(), crown->positions.end());
  m->normals.insert(m->normals.end(), crown->normals.begin(), crown->normals.end());
  m->uvs.insert(m->uvs.end(), crown->uvs.begin(), crown->uvs.end());
  for (uint32_t i : crown->indices) m->indices.push_back(base + i);
  // The crown's indices land at the very end, right behind the body's, so raising the body's count
  // is enough and the face part stays as it was.
  m->subMeshes[1].count += static_cast<uint32_t>(crown->indices.size());
  m->name = "cube_yj2048";
  // NumberedCube already marked the mesh, but that was before the crown went in.
  m->MarkChanged();
  return m;
}

}  // namespace content
