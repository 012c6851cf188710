/*
 * Turns the way points into a polyline once, in Startup, and then moves the transform along it by
 * distance travelled. Startup fills line_ and the running totals in lengths_ index for index;
 * Evaluate scales eased progress to a distance, and PointAt finds the point there. Going by length
 * instead of sample number keeps the speed even where samples lie unevenly.
 */
#include "engine/tween/PathTween.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

PathTween::PathTween(Transform& transform, std::vector<Vec3> points, float duration, PathType type,
                     int resolution, bool local)
    : Tween(duration, Ease::OutQuad),
      transform_(transform),
      points_(std::move(points)),
      type_(type),
      resolution_(std::max(1, resolution)),
      local_(local) {
  BindTarget(&transform.gameObject());
}

void PathTween::Startup() {
  const Vec3 start = local_ ? transform_.localPosition() : transform_.position();
  std::vector<Vec3> way{start};
  for (const Vec3& p : points_) way.push_back(relative_ ? start + p : p);

  line_.clear();
  // Two points make a single straight segment, so there is nothing to curve.
  if (type_ == PathType::Linear || way.size() < 3) {
    line_ = way;
  } else {
    // Catmull-Rom through every point, the ends doubled so the curve starts and stops on them.
    line_.push_back(way.front());
    for (size_t i = 0; i + 1 < way.size(); ++i) {
      const Vec3& p0 = way[i == 0 ? 0 : i - 1];
      const Vec3& p1 = way[i];
      const Vec3& p2 = way[i + 1];
      const Vec3& p3 = way[std::min(i + 2, way.size() - 1)];
      // Starts at 1 because t = 0 is p1, which is already in the line. Three way points at
      // resolution 10 give 1 + 2 * 10 = 21 points.
      for (int s = 1; s <= resolution_; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(resolution_);
        const float t2 = t * t, t3 = t2 * t;
        line_.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
      }
    }
  }
  lengths_.assign(line_.size(), 0.0f);
  for (size_t i = 1; i < line_.size(); ++i) lengths_[i] = lengths_[i - 1] + glm::length(line_[i] - line_[i - 1]);
}

Vec3 PathTween::PointAt(float distance) const {
  // These two checks hold an overshooting ease at the path's ends. They also guarantee that the
  // search below finds an index from 1 to the last.
  if (line_.size() < 2 || distance <= 0) return line_.empty() ? Vec3(0) : line_.front();
  if (distance >= lengths_.back()) return line_.back();
  // With lengths 0, 2, 5 and distance 3 this gives i = 2, a segment of 3 and f = 1/3.
  const size_t i = static_cast<size_t>(std::upper_bound(lengths_.begin(), lengths_.end(), distance) - lengths_.begin());
  const float seg = lengths_[i] - lengths_[i - 1];
  const float f = seg > 0 ? (distance - lengths_[i - 1]) / seg : 1.0f;
  return line_[i - 1] + (line_[i] - line_[i - 1]) * f;
}

void PathTween::Evaluate(float eased, int incrementalLoops) {
  if (line_.empty()) return;
  Vec3 p = PointAt(eased * lengths_.back());
  // An incremental loop begins where the one before ended: on a path that ends 3 units from its
  // start, loop index 2 is shifted by 6.
  if (incrementalLoops != 0) p += (line_.back() - line_.front()) * static_cast<float>(incrementalLoops);
  if (local_) {
    transform_.SetLocalPosition(p);
  } else {
    transform_.SetPosition(p);
  }
}

}  // namespace engine
