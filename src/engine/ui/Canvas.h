#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;
class RectTransform;

// One thing the renderer draws, in draw order.
struct UIDrawItem {
  Graphic* graphic = nullptr;
  Mat4 model{1.0f};           // the graphic's local space → canvas space
  Color multiplier;           // selection tint × toggle fade × canvas-group alpha; multiply vertex colours
  bool clipped = false;       // under a RectMask2D: draw only inside clipRect
  Rect clipRect;              // canvas space
};

// The root of a UI tree, drawn over the 3D view. The canvas has a 720 × 1280 reference resolution scaled
// to the window by matching width and height half-and-half (in log space), as a phone canvas scaler does:
// a 9:16 window shows exactly 720 × 1280 units; other shapes show a little more along one axis.
// Canvas space: canvas units, origin at the canvas centre, y up. The canvas object sits at the origin with
// scale 1, so a UI object's world position is its canvas position.
class Canvas : public Component {
 public:
  NM_COMPONENT_CLONE(Canvas)

  static constexpr float kReferenceWidth = 720;
  static constexpr float kReferenceHeight = 1280;

  float matchWidthOrHeight = 0.5f;  // 0 = scale with width only, 1 = height only
  int sortingOrder = 0;             // higher draws later (on top)

  // The first live root canvas, or null.
  static Canvas* Main();
  // Root canvases in draw order (back to front).
  static std::vector<Canvas*> RootCanvases();

  // Pixels per canvas unit, for the current Screen size (using the main canvas's match setting).
  static float ScaleFactor();
  // Canvas size in units.
  static Vec2 Size();
  // Screen pixels (origin bottom-left) ↔ canvas units (origin centre).
  static Vec2 ScreenToCanvas(Vec2 px);
  static Vec2 CanvasToScreen(Vec2 canvas);

  bool isRootCanvas() const;
  // Fits the canvas rect to the screen; cheap when nothing changed. The event system calls it each frame.
  void RefreshSize();
  // Every visible graphic under this canvas, back to front.
  void CollectDrawItems(std::vector<UIDrawItem>& out);

  void Awake() override;
  void OnDestroy() override;

 private:
  static float ScaleFor(float match);
};

}  // namespace engine
