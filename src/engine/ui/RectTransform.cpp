/*
 * Computes a UI rectangle from its parent's and keeps the Transform's position and anchored_ in
 * agreement. Sync decides whether the Transform was moved from outside since the last write,
 * updates anchored_ if so, then writes reference point plus anchored_ back. The setters call it
 * before they change a field, so that such a move is not lost, and afterwards write the new
 * position, sync the children, or both.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

RectTransform::RectTransform(const RectTransform& other) : Component(other) {
  other.Sync();  // the original may have been moved through its Transform since its last sync
  anchorMin_ = other.anchorMin_;
  anchorMax_ = other.anchorMax_;
  pivot_ = other.pivot_;
  sizeDelta_ = other.sizeDelta_;
  anchored_ = other.anchored_;
}

RectTransform* RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
  const RectTransform* p = parentRect();
  const Vec2 parentSize = p ? p->size() : Vec2(0, 0);
  // Anchors 0 and 1 in a parent 400 wide with sizeDelta -20 give 380; with equal anchors the
  // parent's size drops out.
  return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return {0, 0};
  const Rect pr = p->rect();
  // The pivot picks the point between the anchors: 0.25 and 0.75 with pivot 0.5 give 0.5 of the
  // parent.
  const Vec2 anchorAtPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return pr.min() + anchorAtPivot * pr.size();
}

void RectTransform::Sync() const {
  const Transform& t = transform();
  const Vec2 ref = AnchorReference();
  const Vec2 lp(t.localPosition());
  if (!synced_ || t.parent() != lastParent_) {
    // New, re-parented or copied: the Transform's position is what the object has now.
    if (!keepAnchored_) anchored_ = lp - ref;
    // Holds for one sync only; a later change of parent takes the Transform's position again.
    keepAnchored_ = false;
    synced_ = true;
    lastParent_ = t.parent();
  } else if (lp != lastWritten_) {
    // Uses the reference of the last write, not the new one: written at 50 from reference 40, then
    // moved to 70, anchored_ goes from 10 to 30.
    anchored_ = lp - lastRef_;
  }
  lastRef_ = ref;
  WriteLocal();
}

void RectTransform::WriteLocal() const {
  Transform& t = transform();
  const Vec2 want = lastRef_ + anchored_;
  const Vec3 lp = t.localPosition();
  if (lp.x != want.x || lp.y != want.y) t.SetLocalPosition({want.x, want.y, lp.z});
  // Sync compares the Transform with this value to notice a move made from outside.
  lastWritten_ = want;
}

void RectTransform::SyncChildren() const {
  for (Transform* ch : transform().children()) {
    const RectTransform* rt = ch->gameObject().GetComponent<RectTransform>();
    if (!rt) continue;
    rt->Sync();
    // A fixed-size child's own children do not see this change.
    if (rt->StretchedBy()) rt->SyncChildren();
  }
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  anchored_ = v;
  WriteLocal();
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  lastRef_ = AnchorReference();
  WriteLocal();
  SyncChildren();
}

void RectTransform::SetPivot(Vec2 v) {
  if (v == pivot_) return;
  Sync();
  pivot_ = v;
  lastRef_ = AnchorReference();
  WriteLocal();
  SyncChildren();  // the children's anchors are measured from this rect's corner
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (v == sizeDelta_) return;
  Sync();
  sizeDelta_ = v;
  // This rect's own reference point does not depend on sizeDelta, so only the children can need
  // moving.
  SyncChildren();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vec2(1, 1) - pivot_); }

void RectTransform::SetOffsets(Vec2 omin, Vec2 omax) {
  Sync();
  sizeDelta_ = omax - omin;
  // The pivot's place between the offsets: 10 and 110 with pivot 0.5 give size 100 and position
  // 60.
  anchored_ = omin + sizeDelta_ * pivot_;
  WriteLocal();
  SyncChildren();
}

void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
  SetAnchors({0, 0}, {1, 1});
  // Insets count inwards but offsetMax counts towards the upper right, so an inset of 5 becomes
  // -5.
  SetOffsets(insetMin, -insetMax);
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  Sync();
  const Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

Vec3 RectTransform::WorldCenter() const {
  Sync();
  return transform().TransformPoint(Vec3(rect().center(), 0));
}

// Makes the next Sync take its first branch and derive the position from anchored_ instead of the
// reverse.
void RectTransform::RemapReferences(const CloneMap&) {
  // The copy carries the original's layout values; its Transform is laid out again under its parent.
  synced_ = false;
  keepAnchored_ = true;
}

}  // namespace engine
