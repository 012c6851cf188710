#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A polyline drawn as a camera-facing strip; widths and colours are interpolated along it.
class LineRenderer : public Component {
 public:
  NM_COMPONENT_CLONE(LineRenderer)

  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;  // false: positions are in the object's local space
  int sortingOrder = 0;

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
  void SetPosition(int i, const Vec3& p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<size_t>(i)] = p;
  }
  Vec3 GetPosition(int i) const { return (i >= 0 && i < positionCount()) ? positions_[static_cast<size_t>(i)] : Vec3(0); }
  void SetPositions(std::span<const Vec3> ps) { positions_.assign(ps.begin(), ps.end()); }
  const std::vector<Vec3>& positions() const { return positions_; }

 private:
  std::vector<Vec3> positions_;
};

}  // namespace engine
