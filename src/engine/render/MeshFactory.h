#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

// Generated shapes, centred on the origin. Triangles wind clockwise seen from outside (the left-handed
// convention the renderer culls with): cross(b − a, c − a) points along the outward normal.
// Textured faces read upright from a camera looking along +z: u grows with +x, v with +y.
class MeshFactory {
 public:
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32, int rings = 16);
  static std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1));
  // A box whose edges and corners are rounded with the given radius (capped at half the smallest side).
  static std::shared_ptr<Mesh> RoundedBox(Vec3 size = Vec3(1), float radius = 0.12f, int steps = 4);
  // In the xy plane, facing −z (towards the camera).
  static std::shared_ptr<Mesh> Quad(Vec2 size = Vec2(1));
  // In the xz plane, facing +y.
  static std::shared_ptr<Mesh> Plane(Vec2 size = Vec2(10), int divisions = 1);
  // Along y, with caps.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1, int segments = 32);
  // A ring around the z axis (seen face-on by the camera).
  static std::shared_ptr<Mesh> Torus(float radius = 0.5f, float tube = 0.1f, int segments = 48, int sides = 12);
  // A polyhedron-like ball: sphere positions with one flat normal per face (a faceted look).
  static std::shared_ptr<Mesh> Faceted(const Mesh& smooth);
  // Appends src (moved by offset, scaled) to dst as a new sub-mesh.
  static void Append(Mesh& dst, const Mesh& src, Vec3 offset = Vec3(0), Vec3 scale = Vec3(1));
};

}  // namespace engine
