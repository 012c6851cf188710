#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves content inside the viewport. Normalised positions run 0..1 along each
// axis (0 = content's left/bottom edge at the viewport's left/bottom edge). With the clamped movement the
// content never leaves the viewport's edges and normalised positions are clamped to 0..1.
class ScrollRect : public Component, public PointerHandler {
 public:
  NM_COMPONENT_CLONE(ScrollRect)

  enum class MovementType { Unrestricted, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // null = this object's own rect
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  // Off by default: the game's paged views ease to their pages themselves.
  bool inertia = false;
  float decelerationRate = 0.135f;  // velocity kept after one second

  UIEvent<> onBeginDrag;
  UIEvent<> onEndDrag;
  UIEvent<Vec2> onValueChanged;  // normalised position, once per frame in which it changed

  Vec2 normalizedPosition() const;
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetNormalizedPosition(Vec2 v);
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  bool isDragging() const { return dragging_; }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }

  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

  void LateUpdate() override;
  void OnDisable() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  RectTransform* View() const;
  Rect ViewBounds() const;
  Rect ContentBounds() const;  // in the viewport's local space
  float NormalizedPosition(int axis) const;
  float NormalizedPosition(const Rect& view, const Rect& content, int axis) const;
  void SetNormalizedPosition(float v, int axis);
  // Moves content by delta given in the viewport's local space.
  void MoveContent(Vec2 viewDelta);
  // How far content must move (viewport space) to stay within the edges.
  Vec2 ClampOffset() const;
  Vec2 PointerInView(Vec2 screenPx) const;

  bool dragging_ = false;
  Vec2 dragStartPointer_{0, 0};
  Vec2 dragStartContentMin_{0, 0};
  Vec2 velocity_{0, 0};
  Vec2 prevContentMin_{0, 0};
  bool hasPrev_ = false;
  Vec2 lastNotified_{-1, -1};
};

}  // namespace engine
