/*
 * Computes a mesh's bounding box corners by scanning every position; an empty mesh gives zero for
 * both.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace engine {

Vec3 Mesh::boundsMin() const {
  if (positions.empty()) return Vec3(0);
  Vec3 m(std::numeric_limits<float>::max());
  for (const Vec3& p : positions) m = glm::min(m, p);
  return m;
}

Vec3 Mesh::boundsMax() const {
  if (positions.empty()) return Vec3(0);
  // lowest() is the most negative float; min() would be a tiny positive one.
  Vec3 m(std::numeric_limits<float>::lowest());
  for (const Vec3& p : positions) m = glm::max(m, p);
  return m;
}

}  // namespace engine
