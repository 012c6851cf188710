/*
 * Builds triangle meshes in code. Each generated shape adds vertices with normals and UVs, AddGrid
 * or AddTriangle then adds indices, using the normals to settle the winding, and Finish names the
 * mesh and gives it one sub-mesh over all indices. Vertices must therefore be in place, normals
 * included, before their triangles are added. Box and RoundedBox share the cube code and differ in
 * grid size and shape callback, while Faceted and Append work from existing meshes.
 */
#include "engine/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

namespace {



// Keeps positions, normals and uvs the same length and returns the new vertex's index for building
// triangles.
uint32_t AddVertex(Mesh& m, Vec3 p, Vec3 n, Vec2 uv) {
  m.positions.push_back(p);
  m.normals.push_back(n);
  m.uvs.push_back(uv);
  return static_cast<uint32_t>(m.positions.size() - 1);
}

// Adds the triangle wound so that it faces along hint; degenerate ones (poles) are dropped.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c, Vec3 hint) {
  const Vec3 n = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
  // The squared length of the cross product is four times the squared area, so the test needs no
  // square root. At a sphere's pole two corners coincide and it is practically zero.
  if (glm::dot(n, n) < 1e-14f) return;
  if (glm::dot(n, hint) >= 0) {
    m.indices.insert(m.indices.end(), {a, b, c});
  } else {
    m.indices.insert(m.indices.end(), {a, c, b});
  }
}

// A grid of (cols+1)×(rows+1) vertices already added from base; two triangles per cell facing along
// each cell's mean normal.
void AddGrid(Mesh& m, uint32_t base, int cols, int rows) {
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      // With cols = 2 and base = 0 a row has 3 vertices, so the cell at r = 1, c = 0 has corners
      // 3, 4, 6 and 7.
      const uint32_t i0 = base + r * (cols + 1) + c, i1 = i0 + 1, i2 = i0 + (cols + 1), i3 = i2 + 1;
      const Vec3 hint = m.normals[i0] + m.normals[i1] + m.normals[i2] + m.normals[i3];
      AddTriangle(m, i0, i1, i2, hint);
      AddTriangle(m, i1, i3, i2, hint);
    }
  }
}

// Call it after the last index is added, since the sub-mesh length is the index count at this
// moment.
void Finish(Mesh& m, const char* name) {
  m.name = name;
  m.subMeshes = {Mesh::SubMesh{0, static_cast<uint32_t>(m.indices.size())}};
  m.MarkChanged();
}

// One face of a cube of half-size 1: n outward, v the face's "up"; u is right as seen from outside.
void CubeFace(Mesh& m, Vec3 n, Vec3 v, int steps, Vec3 half, const std::function<void(Vec3&, Vec3&)>& shape) {
  // For n = (0, 0, -1) and v = (0, 1, 0) this gives u = (1, 0, 0), so the picture runs towards +x
  // on the side facing the camera.
  const Vec3 u = glm::cross(v, -n);
  const uint32_t base = static_cast<uint32_t>(m.positions.size());
  for (int r = 0; r <= steps; ++r) {
    for (int c = 0; c <= steps; ++c) {
      const float fu = static_cast<float>(c) / steps, fv = static_cast<float>(r) / steps;
      Vec3 p = n + u * (fu * 2 - 1) + v * (fv * 2 - 1);
      Vec3 nn = n;
      // Moves p from the -1..1 cube to its final place and may replace the normal, so the UVs are
      // worked out after it.
      shape(p, nn);
      // UVs follow the final surface, so a rounded face still shows its whole picture flat.
      const float eu = glm::dot(glm::abs(u), half), ev = glm::dot(glm::abs(v), half);
      AddVertex(m, p, nn, {std::clamp(glm::dot(p, u) / eu * 0.5f + 0.5f, 0.0f, 1.0f),
                           std::clamp(glm::dot(p, v) / ev * 0.5f + 0.5f, 0.0f, 1.0f)});
    }
  }
  AddGrid(m, base, steps, steps);
}

// Each face gets its own vertices, so faces meeting at an edge can keep different normals and UVs.
void Cube(Mesh& m, int steps, Vec3 half, const std::function<void(Vec3&, Vec3&)>& shape) {
  CubeFace(m, {0, 0, -1}, {0, 1, 0}, steps, half, shape);
  CubeFace(m, {0, 0, 1}, {0, 1, 0}, steps, half, shape);
  CubeFace(m, {1, 0, 0}, {0, 1, 0}, steps, half, shape);
  CubeFace(m, {-1, 0, 0}, {0, 1, 0}, steps, half, shape);
  CubeFace(m, {0, 1, 0}, {0, 0, 1}, steps, half, shape);
  CubeFace(m, {0, -1, 0}, {0, 0, -1}, steps, half, shape);
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int segments, int rings) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  for (int i = 0; i <= rings; ++i) {
    const float theta = kPi * i / rings;
    // The seam column is added twice, at u = 0 and u = 1; sharing it would run the whole texture
    // backwards across the last cell.
    for (int j = 0; j <= segments; ++j) {
      const float u = static_cast<float>(j) / segments;
      // u = 0.5 faces the camera (−z).
      const float phi = 2 * kPi * u + kPi / 2;
      const Vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
      AddVertex(*m, n * radius, n, {u, 1 - static_cast<float>(i) / rings});
    }
  }
  AddGrid(*m, 0, segments, rings);
  Finish(*m, "Sphere");
  return m;
}

std::shared_ptr<Mesh> MeshFactory::Box(Vec3 size) {
  auto m = std::make_shared<Mesh>();
  const Vec3 h = size * 0.5f;
  // Scaling by the half size keeps each face at right angles to its axis, so the normals need no
  // change.
  Cube(*m, 1, h, [h](Vec3& p, Vec3&) { p *= h; });
  Finish(*m, "Cube");
  return m;
}

std::shared_ptr<Mesh> MeshFactory::RoundedBox(Vec3 size, float radius, int steps) {
  auto m = std::make_shared<Mesh>();
  const Vec3 h = size * 0.5f;
  // The cap keeps inner from going negative, which the clamp to -inner..inner below relies on.
  const float r = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
  const Vec3 inner = h - Vec3(r);
  // Each face is a grid: `steps` cells wrap round each edge, one flat cell fills the middle.
  const int n = std::max(1, steps);
  const int cells = n * 2 + 1;
  auto place = [&](float t, float half, float in) {
    const float k = (t + 1) * 0.5f * cells;
    if (k <= n) return -half + r * (k / n);
    if (k >= cells - n) return half - r * ((cells - k) / n);
    return -in + 2 * in * (k - n);
  };
  Cube(*m, cells, h, [&](Vec3& p, Vec3& normal) {
    Vec3 q(place(p.x, h.x, inner.x), place(p.y, h.y, inner.y), place(p.z, h.z, inner.z));
    // core is the nearest point of the inner box. Pushing q out from it to a distance of exactly r
    // rounds edges and corners; in the flat middle the push follows the face normal and q stays
    // put.
    const Vec3 core = glm::clamp(q, -inner, inner);
    const Vec3 d = q - core;
    const float len = glm::length(d);
    // With r = 0 there is no direction to take, so the normal set by CubeFace is kept.
    if (r > 0 && len > 1e-6f) {
      normal = d / len;
      q = core + normal * r;
    }
    p = q;
  });
  Finish(*m, "RoundedCube");
  return m;
}

std::shared_ptr<Mesh> MeshFactory::Quad(Vec2 size) {
  auto m = std::make_shared<Mesh>();
  const Vec2 h = size * 0.5f;
  const Vec3 n(0, 0, -1);
  // The corners follow AddGrid's row order: bottom left, bottom right, top left, top right.
  AddVertex(*m, {-h.x, -h.y, 0}, n, {0, 0});
  AddVertex(*m, {h.x, -h.y, 0}, n, {1, 0});
  AddVertex(*m, {-h.x, h.y, 0}, n, {0, 1});
  AddVertex(*m, {h.x, h.y, 0}, n, {1, 1});
  AddGrid(*m, 0, 1, 1);
  Finish(*m, "Quad");
  return m;
}

std::shared_ptr<Mesh> MeshFactory::Plane(Vec2 size, int divisions) {
  auto m = std::make_shared<Mesh>();
  divisions = std::max(1, divisions);
  for (int r = 0; r <= divisions; ++r) {
    for (int c = 0; c <= divisions; ++c) {
      const float fu = static_cast<float>(c) / divisions, fv = static_cast<float>(r) / divisions;
      AddVertex(*m, {(fu - 0.5f) * size.x, 0, (fv - 0.5f) * size.y}, {0, 1, 0}, {fu, fv});
    }
  }
  AddGrid(*m, 0, divisions, divisions);
  Finish(*m, "Plane");
  return m;
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  const float hh = height * 0.5f;
  // Side: two rows.
  for (int r = 0; r <= 1; ++r) {
    for (int j = 0; j <= segments; ++j) {
      const float u = static_cast<float>(j) / segments, a = 2 * kPi * u + kPi / 2;
      const Vec3 n(std::cos(a), 0, std::sin(a));
      AddVertex(*m, n * radius + Vec3(0, r ? hh : -hh, 0), n, {u, static_cast<float>(r)});
    }
  }
  AddGrid(*m, 0, segments, 1);
  // Caps: a fan round a centre vertex each.
  for (float side : {1.0f, -1.0f}) {
    const Vec3 n(0, side, 0);
    // Caps need their own rim vertices because their normals point along y while the side's point
    // outwards.
    const uint32_t centre = AddVertex(*m, {0, side * hh, 0}, n, {0.5f, 0.5f});
    for (int j = 0; j <= segments; ++j) {
      const float a = 2 * kPi * j / segments;
      AddVertex(*m, {std::cos(a) * radius, side * hh, std::sin(a) * radius}, n,
                {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    // Rim vertices directly follow the centre, so j = 0 uses centre, centre + 1 and centre + 2.
    // The repeated last rim vertex closes the circle without wrapping the index.
    for (int j = 0; j < segments; ++j) AddTriangle(*m, centre, centre + 1 + j, centre + 2 + j, n);
  }
  Finish(*m, "Cylinder");
  return m;
}

std::shared_ptr<Mesh> MeshFactory::Torus(float radius, float tube, int segments, int sides) {
  auto m = std::make_shared<Mesh>();
  segments = std::max(3, segments);
  sides = std::max(3, sides);
  for (int i = 0; i <= sides; ++i) {
    const float b = 2 * kPi * i / sides;
    for (int j = 0; j <= segments; ++j) {
      const float a = 2 * kPi * j / segments;
      const Vec3 ringDir(std::cos(a), std::sin(a), 0);
      // b turns the normal from the ring's outward direction at 0 to +z at a quarter turn; going
      // tube along it from the ring gives the surface point.
      const Vec3 n = ringDir * std::cos(b) + Vec3(0, 0, std::sin(b));
      AddVertex(*m, ringDir * radius + n * tube, n,
                {static_cast<float>(j) / segments, static_cast<float>(i) / sides});
    }
  }
  AddGrid(*m, 0, segments, sides);
  Finish(*m, "Torus");
  return m;
}

std::shared_ptr<Mesh> MeshFactory::Faceted(const Mesh& smooth) {
  auto m = std::make_shared<Mesh>();
  for (size_t i = 0; i + 2 < smooth.indices.size(); i += 3) {
    const uint32_t a = smooth.indices[i], b = smooth.indices[i + 1], c = smooth.indices[i + 2];
    // The normal comes from the winding, so the source must be wound like the shapes above. Each
    // triangle gets three vertices of its own, as a shared vertex can hold just one normal.
    const Vec3 n = glm::normalize(
        glm::cross(smooth.positions[b] - smooth.positions[a], smooth.positions[c] - smooth.positions[a]));
    const uint32_t base = static_cast<uint32_t>(m->positions.size());
    for (uint32_t k : {a, b, c}) AddVertex(*m, smooth.positions[k], n, smooth.uvs.empty() ? Vec2(0) : smooth.uvs[k]);
    m->indices.insert(m->indices.end(), {base, base + 1, base + 2});
  }
  Finish(*m, "Faceted");
  return m;
}

void MeshFactory::Append(Mesh& dst, const Mesh& src, Vec3 offset, Vec3 scale) {
  // An unsplit dst first gets a sub-mesh for what it already holds; otherwise the new range would
  // be the only one and the old triangles would no longer be drawn.
  if (dst.subMeshes.empty() && !dst.indices.empty()) {
    dst.subMeshes.push_back({0, static_cast<uint32_t>(dst.indices.size())});
  }
  const uint32_t base = static_cast<uint32_t>(dst.positions.size());
  const uint32_t first = static_cast<uint32_t>(dst.indices.size());
  for (size_t i = 0; i < src.positions.size(); ++i) {
    dst.positions.push_back(src.positions[i] * scale + offset);
    // Dividing by the scale keeps normals perpendicular to a stretched surface: with scale (2, 1,
    // 1) a normal along (1, 1, 0) turns to the direction of (0.5, 1, 0).
    dst.normals.push_back(i < src.normals.size() ? glm::normalize(src.normals[i] / scale) : Vec3(0, 1, 0));
    dst.uvs.push_back(i < src.uvs.size() ? src.uvs[i] : Vec2(0));
  }
  for (uint32_t idx : src.indices) dst.indices.push_back(base + idx);
  // All of src becomes one range, whatever sub-meshes it had.
  dst.subMeshes.push_back({first, static_cast<uint32_t>(src.indices.size())});
  dst.MarkChanged();
}

}  // namespace engine
