#include "engine/ui/UIEventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

Graphic* HitIn(Transform& t, const Vec3& world) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf() || go.IsDestroying()) return nullptr;
  if (go.HasKind(Component::kCanvasGroupKind)) {
    for (const auto& c : go.components()) {
      if (!(c->Kinds() & Component::kCanvasGroupKind)) continue;
      auto* g = static_cast<const CanvasGroup*>(c.get());
      if (g->enabled() && !g->blocksRaycasts) return nullptr;
    }
  }
  if (go.HasKind(Component::kRectMaskKind)) {
    if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled() && !mask->Contains(world)) return nullptr;
  }
  const auto& kids = t.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Graphic* g = HitIn(**it, world)) return g;
  }
  if (!go.HasKind(Component::kGraphicKind)) return nullptr;
  const auto& comps = go.components();
  for (auto it = comps.rbegin(); it != comps.rend(); ++it) {
    if (!((*it)->Kinds() & Component::kGraphicKind)) continue;
    auto* g = static_cast<Graphic*>(it->get());
    if (g->enabled() && g->IsAlive() && g->raycastTarget && g->Raycast(world)) return g;
  }
  return nullptr;
}

enum class Want { Press, Drag };

// The nearest object with a suitable component wins. For a button inside a scroll view, Press
// finds the button while Drag passes it and finds the scroll view. Interactability is not tested,
// so a disabled control still takes the press instead of passing it to an ancestor.
Component* FindHandler(GameObject* hit, Want want) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (const auto& c : t->gameObject().components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (!h || !c->isActiveAndEnabled() || !c->IsAlive()) continue;
      if (want == Want::Press ? h->HandlesPress() : h->HandlesDrag()) return c.get();
    }
  }
  return nullptr;
}

PointerHandler* Live(const Ref<Component>& r) {
  Component* c = r.Get();
  if (!c || !c->isActiveAndEnabled()) return nullptr;
  return dynamic_cast<PointerHandler*>(c);
}

Canvas* RootCanvasOf(const GameObject& go) {
  Canvas* found = nullptr;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    // Keeps overwriting on the way up, so the outermost canvas is the one returned.
    if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
  }
  return found;
}

}  // namespace

UIEventSystem& UIEventSystem::Get() {
  // Never freed, so the world's list never points at a destroyed system during shutdown.
  static auto* instance = new UIEventSystem();
  if (!instance->registered_) {
    instance->registered_ = true;
    World::Get().AddSystem(instance);
  }
  return *instance;
}

void UIEventSystem::Reset() {
  mouse_ = {};
  synthetic_ = {};
  overFrame_ = -1;
  pressOnUI_ = false;
  pressOnUIUntilFrame_ = -1;
  registered_ = false;  // the next world gets this system again on first use
}

Graphic* UIEventSystem::RaycastAt(Vec2 screenPx) {
  const Vec2 cp = Canvas::ScreenToCanvas(screenPx);
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  // Canvases are tried from the last to the first, and each one's transform turns the same canvas
  // point into its own world point.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Transform& root = (*it)->transform();
    if (Graphic* g = HitIn(root, root.TransformPoint({cp.x, cp.y, 0}))) return g;
  }
  return nullptr;
}

bool UIEventSystem::IsPointerOverUI() {
  UIEventSystem& es = Get();
  if (es.pressOnUI_ && (es.pressOnUIUntilFrame_ < 0 || es.pressOnUIUntilFrame_ == Time::frameCount())) return true;
  const Vec2 pos(Input::mousePosition());
  if (es.overFrame_ != Time::frameCount() || es.overPos_ != pos) {
    es.overFrame_ = Time::frameCount();
    es.overPos_ = pos;
    es.overResult_ = RaycastAt(pos) != nullptr;
  }
  return es.overResult_;
}

bool IsPointerOverUI() { return UIEventSystem::IsPointerOverUI(); }

Vec2 UIEventSystem::ScreenCenterOf(const GameObject& go) {
  const RectTransform* rt = go.GetComponent<RectTransform>();
  const Vec3 world = rt ? rt->WorldCenter() : go.transform().position();
  const Canvas* canvas = RootCanvasOf(go);
  // Goes the opposite way to RaycastAt, from world to root canvas to screen, so a raycast at the
  // result lands on the object's centre.
  const Vec3 local = canvas ? canvas->transform().InverseTransformPoint(world) : world;
  return Canvas::CanvasToScreen({local.x, local.y});
}

std::string UIEventSystem::PathOf(const GameObject& go) {
  std::string path = go.name;
  for (const Transform* t = go.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
  return path;
}

// Checks the object's own state first, then does a real raycast at its centre, so error names the
// first obstacle found. No Move is sent, so a simulated tap cannot start a drag.
bool UIEventSystem::Click(GameObject& go, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = PathOf(go) + ": " + why;
    return false;
  };
  if (!go.activeInHierarchy()) return fail("inactive");
  if (!go.GetComponent<RectTransform>()) return fail("not a UI object");
  if (CanvasGroup::EffectiveAlpha(go) <= 0) return fail("hidden (canvas group alpha 0)");
  if (!CanvasGroup::BlocksRaycasts(go)) return fail("hidden (canvas group does not block raycasts)");
  UIEventSystem& es = Get();
  // Click can be called outside AfterInput, so the canvas sizes are brought up to date before any
  // conversion.
  for (Canvas* c : Canvas::RootCanvases()) c->RefreshSize();
  const Vec2 centre = ScreenCenterOf(go);
  Graphic* g = RaycastAt(centre);
  if (!g) return fail("nothing to hit at its centre");
  // The tap lands on go, on something inside it, or on the control it belongs to (a button's label).
  const Transform& ht = g->transform();
  if (!ht.IsChildOf(&go.transform()) && !go.transform().IsChildOf(&ht))
    return fail("covered by " + PathOf(g->gameObject()));
  Component* handler = FindHandler(&g->gameObject(), Want::Press);
  if (!handler) return fail("nothing takes a click there");
  if (auto* sel = dynamic_cast<Selectable*>(handler); sel && !sel->IsInteractable()) return fail("not interactable");
  // Covers handlers that are not Selectable; a Selectable has already included this in its own
  // test.
  if (!CanvasGroup::AllowsInteraction(handler->gameObject())) return fail("not interactable");
  es.synthetic_ = {};
  es.Press(es.synthetic_, centre);
  es.Release(es.synthetic_, centre);
  return true;
}

void UIEventSystem::AfterInput() {
  for (Canvas* c : Canvas::RootCanvases()) c->RefreshSize();
  const Vec2 pos(Input::mousePosition());
  if (Input::GetMouseButtonDown(0)) {
    Press(mouse_, pos);
    pressOnUI_ = RaycastAt(pos) != nullptr;
    pressOnUIUntilFrame_ = -1;
  } else if (mouse_.pressed && pos != mouse_.lastPosition) {
    Move(mouse_, pos);
  }
  if (Input::GetMouseButtonUp(0) && mouse_.pressed) {
    if (pos != mouse_.lastPosition) Move(mouse_, pos);
    Release(mouse_, pos);
  }
  if (Input::GetMouseButtonUp(0)) pressOnUIUntilFrame_ = Time::frameCount();
}

void UIEventSystem::Press(PointerState& s, Vec2 px) {
  s = {};
  s.pressed = true;
  s.eligibleForClick = true;
  s.pressPosition = s.lastPosition = px;
  Graphic* g = RaycastAt(px);
  GameObject* hit = g ? &g->gameObject() : nullptr;
  // When nothing was hit both handlers are null; the gesture is still tracked, but no callback is
  // made.
  s.press = FindHandler(hit, Want::Press);
  s.drag = FindHandler(hit, Want::Drag);
  PointerEventData e{px, px, {0, 0}, false, hit};
  if (PointerHandler* h = Live(s.press)) h->OnPointerDown(e);
}

void UIEventSystem::Move(PointerState& s, Vec2 px) {
  PointerEventData e{px, s.pressPosition, px - s.lastPosition, s.dragging, nullptr};
  s.lastPosition = px;
  // The distance is taken from the press position, not the last move, so several small moves add
  // up to a drag.
  if (!s.dragging && Live(s.drag) && glm::length(px - s.pressPosition) >= dragThresholdPixels) {
    s.dragging = true;
    e.dragging = true;
    Live(s.drag)->OnBeginDrag(e);
    // A drag taken by another handler (a scroll view around a button) cancels the press.
    if (s.press.Get() != s.drag.Get()) {
      if (PointerHandler* h = Live(s.press)) h->OnPointerUp(e);
      s.press = nullptr;
      s.eligibleForClick = false;
    }
  }
  if (s.dragging) {
    // Runs in the same call as OnBeginDrag, so the first drag movement is applied without waiting
    // for another move.
    if (PointerHandler* h = Live(s.drag)) h->OnDrag(e);
  }
}

void UIEventSystem::Release(PointerState& s, Vec2 px) {
  Graphic* g = RaycastAt(px);
  GameObject* hit = g ? &g->gameObject() : nullptr;
  PointerEventData e{px, s.pressPosition, px - s.lastPosition, s.dragging, hit};
  if (PointerHandler* h = Live(s.press)) {
    h->OnPointerUp(e);
    // A click needs the release over the same control that took the press.
    if (s.eligibleForClick && FindHandler(hit, Want::Press) == s.press.Get() && Live(s.press)) {
      Live(s.press)->OnPointerClick(e);
    }
  }
  if (s.dragging) {
    if (PointerHandler* h = Live(s.drag)) h->OnEndDrag(e);
  }
  // Cleared last, since the callbacks above still need the handlers and the drag flag.
  s = {};
}

}  // namespace engine
