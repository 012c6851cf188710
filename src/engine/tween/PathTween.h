#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class PathType { Linear, CatmullRom };

// Moves a transform along a path from where it stands through the given points, at an even speed.
// Relative: the points are offsets from the start position.
class PathTween : public Tween {
 public:
  // resolution: samples per segment for a curved path; a linear path is exact.
  PathTween(Transform& transform, std::vector<Vec3> points, float duration, PathType type, int resolution,
            bool local);

  // The path as walked, start position first (available once the tween has started).
  const std::vector<Vec3>& polyline() const { return line_; }

 protected:
  void Startup() override;
  void Evaluate(float eased, int incrementalLoops) override;

 private:
  Vec3 PointAt(float distance) const;

  Transform& transform_;
  std::vector<Vec3> points_;
  PathType type_;
  int resolution_;
  bool local_;
  std::vector<Vec3> line_;
  std::vector<float> lengths_;  // distance from the start to each line_ point
};

}  // namespace engine
