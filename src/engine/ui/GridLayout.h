#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// Arranges its active children in rows of `columns` cells, left to right, top to bottom, each cell
// cellSize large with spacing between. Runs every LateUpdate (children added in Update are placed
// before drawing) and on Rebuild.
class GridLayout : public Component {
 public:
  NM_COMPONENT_CLONE(GridLayout)

  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;  // 0 = as many as fit in the width
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;  // where the block of cells sits in the rect
  bool fitHeight = false;  // grow/shrink this rect's height to the rows (scroll content)

  void Rebuild();
  int ColumnCount() const;

  void LateUpdate() override { Rebuild(); }
};

}  // namespace engine
