#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

// Clips drawing and pointer hits of everything under it to its own rect (scroll view viewports).
class RectMask2D : public Component {
 public:
  uint32_t Kinds() const override { return kRectMaskKind; }
  NM_COMPONENT_CLONE(RectMask2D)

  // Axis-aligned bounds of the rect in canvas space.
  Rect CanvasRect() const;
  bool Contains(const Vec3& worldPoint) const;
};

}  // namespace engine
