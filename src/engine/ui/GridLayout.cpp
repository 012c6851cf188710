/*
 * Places child rects in a grid inside this object's rect. Rebuild gathers the usable children,
 * gets the column count and measures the block of cells as a whole. It may then change its own
 * height, and only after that aligns the block and writes the children.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  const RectTransform* rt = gameObject().GetComponent<RectTransform>();
  const float width = rt ? rt->size().x - padding.left - padding.right : 0;
  const float pitch = cellSize.x + spacing.x;
  // The last column needs no spacing after it, hence the added one: width 320, cell 100 and
  // spacing 10 give 330 / 110 = 3.
  return pitch > 0 ? std::max(1, static_cast<int>(std::floor((width + spacing.x) / pitch))) : 1;
}

void GridLayout::Rebuild() {
  RectTransform* self = gameObject().GetComponent<RectTransform>();
  if (!self) return;
  std::vector<RectTransform*> cells;
  for (Transform* ch : transform().children()) {
    if (!ch->gameObject().activeSelf() || ch->gameObject().IsDestroying()) continue;
    if (auto* rt = ch->gameObject().GetComponent<RectTransform>()) cells.push_back(rt);
  }
  const int cols = ColumnCount();
  const int n = static_cast<int>(cells.size());
  const int usedCols = std::min(cols, std::max(n, 1));
  // Rounds up: 7 cells in 3 columns give 9 / 3 = 3 rows.
  const int rows = (n + cols - 1) / cols;
  const Vec2 block(usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x,
                   rows * cellSize.y + std::max(0, rows - 1) * spacing.y);
  // Only with equal vertical anchors is sizeDelta.y the height itself.
  if (fitHeight && self->anchorMin().y == self->anchorMax().y) {
    self->SetSizeDelta({self->sizeDelta().x, block.y + padding.top + padding.bottom});
  }
  const Vec2 size = self->size();
  const int a = static_cast<int>(childAlignment);
  // Value 5 gives 5 % 3 = 2, so 1.0 (right), and 5 / 3 = 1, so 0.5 (middle).
  const float alignX = (a % 3) * 0.5f;   // left, centre, right
  const float alignY = (a / 3) * 0.5f;   // upper, middle, lower
  const float startX = padding.left + (size.x - padding.left - padding.right - block.x) * alignX;
  const float startY = padding.top + (size.y - padding.top - padding.bottom - block.y) * alignY;
  for (int i = 0; i < n; ++i) {
    RectTransform* c = cells[static_cast<size_t>(i)];
    const int col = i % cols, row = i / cols;
    const float x = startX + col * (cellSize.x + spacing.x);
    const float y = startY + row * (cellSize.y + spacing.y);  // down from the top edge
    c->SetAnchors({0, 1}, {0, 1});
    c->SetSizeDelta(cellSize);
    const Vec2 p = c->pivot();
    // Local y grows upwards, so the distance down is negated; a first-row cell 100 high with pivot
    // 0.5 and y 0 lands at -50.
    c->SetAnchoredPosition({x + p.x * cellSize.x, -(y + (1 - p.y) * cellSize.y)});
  }
}

}  // namespace engine
