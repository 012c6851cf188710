#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

// The rectangle of a UI object, laid out against its parent's rectangle.
// The object's Transform stays the source of its position: localPosition = anchor reference point in the
// parent rect + anchoredPosition. Moving the Transform directly (tweens) moves anchoredPosition with it;
// resizing a parent keeps every child's anchoredPosition and moves the Transform.
class RectTransform : public Component {
 public:
  NM_COMPONENT_CLONE(RectTransform)
  RectTransform() = default;
  RectTransform(const RectTransform& other);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  // Edges relative to the anchors (for stretched rects: insets from the parent's edges).
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsets(Vec2 offsetMin, Vec2 offsetMax);
  // Fills the parent: anchors (0,0)-(1,1), insets left/bottom = min, right/top = max.
  void Stretch(Vec2 insetMin = {0, 0}, Vec2 insetMax = {0, 0});

  // In local space: the pivot is the origin.
  Rect rect() const;
  Vec2 size() const;
  // Lower-left, upper-left, upper-right, lower-right, in world (= canvas) space.
  void GetWorldCorners(Vec3 out[4]) const;
  Vec3 WorldCenter() const;

  RectTransform* parentRect() const;
  // Brings the Transform in line with the layout (and picks up moves made through the Transform).
  void Sync() const;

  void Awake() override { Sync(); }
  void RemapReferences(const CloneMap& map) override;

 private:
  Vec2 AnchorReference() const;
  void WriteLocal() const;
  void SyncChildren() const;
  bool StretchedBy() const { return anchorMin_ != anchorMax_; }

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchored_{0, 0};
  // What the last sync saw, to tell a move through the Transform from a parent's change.
  mutable Vec2 lastRef_{0, 0};
  mutable Vec2 lastWritten_{0, 0};
  mutable const Transform* lastParent_ = nullptr;
  mutable bool synced_ = false;
  mutable bool keepAnchored_ = false;  // a copy keeps its anchored position under its new parent
};

}  // namespace engine
