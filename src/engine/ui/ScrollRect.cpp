#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.Get()) return v;
  return gameObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  const RectTransform* v = View();
  return v ? v->rect() : Rect{};
}

// Takes the box around all four transformed corners, so rotated or scaled content still gives an
// upright rectangle in viewport space.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v) return {};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  Vec2 lo(1e30f), hi(-1e30f);
  for (const Vec3& w : corners) {
    const Vec2 p(v->transform().InverseTransformPoint(w));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return Rect::MinMax(lo, hi);
}

float ScrollRect::NormalizedPosition(int axis) const { return NormalizedPosition(ViewBounds(), ContentBounds(), axis); }

float ScrollRect::NormalizedPosition(const Rect& view, const Rect& cont, int axis) const {
  const float hidden = cont.size()[axis] - view.size()[axis];
  if (hidden <= 0) return view.min()[axis] > cont.min()[axis] ? 1.0f : 0.0f;
  const float v = (view.min()[axis] - cont.min()[axis]) / hidden;
  return movementType == MovementType::Clamped ? std::clamp(v, 0.0f, 1.0f) : v;
}

Vec2 ScrollRect::normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }

void ScrollRect::SetNormalizedPosition(Vec2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float v, int axis) {
  if (!content || std::isnan(v)) return;
  const Rect view = ViewBounds();
  const Rect cont = ContentBounds();
  const float hidden = cont.size()[axis] - view.size()[axis];
  if (hidden <= 0) return;  // nothing to scroll along this axis
  if (movementType == MovementType::Clamped) v = std::clamp(v, 0.0f, 1.0f);
  // The inverse of NormalizedPosition: with 200 hidden and the view starting at 0, v = 0.25 puts
  // the content's edge at -50.
  const float wantMin = view.min()[axis] - v * hidden;
  Vec2 delta(0, 0);
  delta[axis] = wantMin - cont.min()[axis];
  MoveContent(delta);
}

void ScrollRect::MoveContent(Vec2 viewDelta) {
  RectTransform* c = content.Get();
  const RectTransform* v = View();
  if (!c || !v || viewDelta == Vec2(0, 0)) return;
  // The viewport's delta expressed in the content's parent space (usually the same, scale 1).
  const Transform& vt = v->transform();
  // Subtracting two converted points cancels the translation, which must not be added to a
  // movement.
  const Vec3 w0 = vt.TransformPoint({0, 0, 0});
  const Vec3 w1 = vt.TransformPoint({viewDelta.x, viewDelta.y, 0});
  Vec2 d = viewDelta;
  if (const Transform* p = c->transform().parent()) d = Vec2(p->InverseTransformPoint(w1) - p->InverseTransformPoint(w0));
  else d = Vec2(w1 - w0);
  c->SetAnchoredPosition(c->anchoredPosition() + d);
}

Vec2 ScrollRect::ClampOffset() const {
  if (movementType != MovementType::Clamped) return {0, 0};
  const Rect view = ViewBounds();
  const Rect cont = ContentBounds();
  Vec2 off(0, 0);
  for (int axis = 0; axis < 2; ++axis) {
    const float vmin = view.min()[axis], vmax = view.max()[axis];
    const float cmin = cont.min()[axis], cmax = cont.max()[axis];
    if (cmax - cmin <= vmax - vmin) continue;  // smaller than the view: it does not scroll
    // Content larger than the view can leave a gap on one side only. For a view of 0..100, content
    // at 20..220 gives -20 and content at -150..50 gives +50.
    if (cmin > vmin) off[axis] = vmin - cmin;
    else if (cmax < vmax) off[axis] = vmax - cmax;
  }
  return off;
}

Vec2 ScrollRect::PointerInView(Vec2 screenPx) const {
  const RectTransform* v = View();
  const Vec2 canvas = Canvas::ScreenToCanvas(screenPx);
  return v ? Vec2(v->transform().InverseTransformPoint({canvas.x, canvas.y, 0})) : canvas;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  dragging_ = true;
  velocity_ = {0, 0};
  // From the press, so the content keeps to the finger (the threshold's distance is not lost).
  dragStartPointer_ = PointerInView(e.pressPosition);
  dragStartContentMin_ = ContentBounds().min();
  onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Measured from the start of the drag, not from the last event, so after a pull past an edge the
  // content stays there until the pointer has come back.
  Vec2 move = PointerInView(e.position) - dragStartPointer_;
  const Rect view = ViewBounds();
  const Rect cont = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const bool on = axis == 0 ? horizontal : vertical;
    // Content no larger than the view stays put when clamped.
    const bool fits = cont.size()[axis] <= view.size()[axis];
    if (!on || (fits && movementType == MovementType::Clamped)) move[axis] = 0;
  }
  MoveContent(dragStartContentMin_ + move - cont.min());
  MoveContent(ClampOffset());
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Invoke();
}

void ScrollRect::OnDisable() {
  // Closes a drag in progress so that onBeginDrag is still paired with onEndDrag; a later
  // OnEndDrag finds dragging_ false and does nothing.
  if (dragging_) {
    dragging_ = false;
    onEndDrag.Invoke();
  }
  velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime();
  if (dragging_ && dt > 0 && hasPrev_) {
    // Follow the hand's speed smoothly, for the throw when it lets go.
    const Vec2 v = (ContentBounds().min() - prevContentMin_) / dt;
    velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
  } else if (!dragging_ && inertia && velocity_ != Vec2(0, 0) && dt > 0) {
    Vec2 step = velocity_ * dt;
    if (!horizontal) step.x = 0;
    if (!vertical) step.y = 0;
    MoveContent(step);
    const Vec2 clamp = ClampOffset();
    MoveContent(clamp);
    for (int axis = 0; axis < 2; ++axis) {
      if (clamp[axis] != 0) velocity_[axis] = 0;
    }
    velocity_ *= std::pow(decelerationRate, dt);
    if (glm::length(velocity_) < 1) velocity_ = {0, 0};
  } else if (!dragging_) {
    velocity_ = {0, 0};
  }
  // Every scroll view on a panel, shown or not, comes here every frame: the bounds are found once.
  const Rect cont = ContentBounds();
  prevContentMin_ = cont.min();
  hasPrev_ = true;
  const Rect view = ViewBounds();
  const Vec2 n{NormalizedPosition(view, cont, 0), NormalizedPosition(view, cont, 1)};
  if (n != lastNotified_) {
    const bool first = lastNotified_ == Vec2(-1, -1);
    lastNotified_ = n;
    if (!first) onValueChanged.Invoke(n);
  }
}

void ScrollRect::RemapReferences(const CloneMap& map) {
  if (RectTransform* c = content.Get()) content = map.Map(c);
  if (RectTransform* v = viewport.Get()) viewport = map.Map(v);
  dragging_ = false;
  hasPrev_ = false;
  lastNotified_ = {-1, -1};
}

}  // namespace engine
