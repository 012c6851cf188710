/*
 * Turns a UI window's corners into the normalized viewport of the camera on the same object.
 * Follow repeats this on enabling and in every LateUpdate, so the picture keeps up with layout and
 * screen changes.
 */
#include "content/panels/shop/PreviewViewport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace content {

void PreviewViewport::Follow() {
  engine::Camera* cam = gameObject().GetComponent<engine::Camera>();
  engine::RectTransform* rt = window.Get();
  // Without a camera, a window or a real screen size the last rect is kept; the size test also
  // prevents division by zero below.
  if (!cam || !rt || engine::Screen::width() <= 0 || engine::Screen::height() <= 0) return;
  engine::Vec3 corners[4];
  rt->GetWorldCorners(corners);
  // Corners 0 and 2 are opposite, lower left and upper right, and so are enough for an upright
  // rectangle.
  const engine::Vec2 lo = engine::Canvas::CanvasToScreen({corners[0].x, corners[0].y});
  const engine::Vec2 hi = engine::Canvas::CanvasToScreen({corners[2].x, corners[2].y});
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  const float x0 = std::clamp(lo.x / w, 0.0f, 1.0f), y0 = std::clamp(lo.y / h, 0.0f, 1.0f);
  const float x1 = std::clamp(hi.x / w, 0.0f, 1.0f), y1 = std::clamp(hi.y / h, 0.0f, 1.0f);
  // Clamping both ends first trims a window that is partly off screen: edges at -0.1 and 0.4 give
  // x 0 and width 0.4.
  cam->rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace content
