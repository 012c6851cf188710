/*
 * Keeps a list of the existing canvases, fits the root ones to the window and flattens a UI tree
 * into a draw list. A canvas enters the list in Awake and leaves it in OnDestroy; the static
 * queries search that list for live, enabled roots. CollectDrawItems first refreshes the canvas
 * size, then walks the tree depth first, carrying group alpha and clip rectangle downwards. Sizing
 * and both coordinate conversions rest on the one scale formula in ScaleFor.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

namespace {
// Never freed: the world may tear down its canvases during static destruction, after this would be gone.
std::vector<Canvas*>& Registry() {
  static auto* all = new std::vector<Canvas*>();
  return *all;
}

// Sibling indices from the scene root down: compares hierarchy (draw) order of two objects.
std::vector<int> OrderKey(const GameObject& go) {
  // Indices are gathered from the object upwards and then reversed, so comparing starts at the
  // root. The third child of the second root collects 2, then 1, and ends as {1, 2}. A parent's
  // key is a prefix of its child's and sorts first.
  std::vector<int> key;
  const Transform* t = &go.transform();
  for (; t->parent(); t = t->parent()) key.push_back(t->GetSiblingIndex());
  const auto& roots = World::Get().roots();
  const auto it = std::find(roots.begin(), roots.end(), &t->gameObject());
  key.push_back(static_cast<int>(it - roots.begin()));
  std::reverse(key.begin(), key.end());
  return key;
}

// Alpha and clip state are passed by value, so what one branch changes does not leak into its
// siblings. An object's own graphics are added before its children's, which puts children on top.
void Collect(Transform& t, Color groupAlpha, bool clipped, Rect clip, std::vector<UIDrawItem>& out) {
  GameObject& go = t.gameObject();
  if (!go.activeSelf() || go.IsDestroying()) return;
  for (const auto& c : go.components()) {
    auto* g = dynamic_cast<CanvasGroup*>(c.get());
    if (!g || !g->enabled()) continue;
    // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25, while a group that ignores its
    // parents starts again at its own 0.5.
    groupAlpha.a = g->ignoreParentGroups ? g->alpha : groupAlpha.a * g->alpha;
  }
  // Nothing under a fully transparent group shows.
  if (groupAlpha.a <= 0) return;
  // Handled before the graphics below, so a mask clips graphics on its own object too.
  if (auto* mask = go.GetComponent<RectMask2D>(); mask && mask->enabled()) {
    const Rect r = mask->CanvasRect();
    if (clipped) {
      const Vec2 lo = glm::max(r.min(), clip.min());
      // The outer max stops masks that don't overlap from producing an inverted rectangle: x
      // ranges 0..100 and 200..300 give lo 200 and hi max(200, 100) = 200, an empty width.
      const Vec2 hi = glm::max(lo, glm::min(r.max(), clip.max()));
      clip = Rect::MinMax(lo, hi);
    } else {
      clip = r;
    }
    clipped = true;
  }
  for (const auto& c : go.components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled()) continue;
    UIDrawItem item;
    item.graphic = g;
    item.model = t.localToWorldMatrix();
    const Color m = g->TintMultiplier();
    item.multiplier = {m.r, m.g, m.b, m.a * groupAlpha.a};
    item.clipped = clipped;
    item.clipRect = clip;
    // A graphic with zero alpha is left out, but the walk still goes on to the children.
    if (item.multiplier.a > 0) out.push_back(item);
  }
  for (Transform* ch : t.children()) Collect(*ch, groupAlpha, clipped, clip, out);
}
}  // namespace

// The search keeps a canvas from being listed twice. The RectTransform has to be there before
// RefreshSize, which returns without doing anything when it is missing.
void Canvas::Awake() {
  auto& reg = Registry();
  if (std::find(reg.begin(), reg.end(), this) == reg.end()) reg.push_back(this);
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
  RefreshSize();
  UIEventSystem::Get();  // pointer routing starts with the first canvas
}

// The registry holds plain pointers, so an entry left behind would dangle.
void Canvas::OnDestroy() { std::erase(Registry(), this); }

// The search starts at the parent, and a canvas higher up counts whether or not it is enabled.
bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return false;
  }
  return true;
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : Registry()) {
    if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  }
  // Keys are built once per canvas rather than inside the comparison, and not at all for a single
  // canvas. sortingOrder decides first, hierarchy position breaks ties.
  if (out.size() > 1) {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : out) keyed.emplace_back(OrderKey(c->gameObject()), c);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
      return a.first < b.first;
    });
    for (size_t i = 0; i < out.size(); ++i) out[i] = keyed[i].second;
  }
  return out;
}

// First means first registered, which need not be the first one drawn.
Canvas* Canvas::Main() {
  for (Canvas* c : Registry()) {
    if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) return c;
  }
  return nullptr;
}

// Blends the two ratios as logarithms, so opposite changes cancel: 1440 × 640 at match 0.5 gives
// logs 1 and -1, a blend of 0 and a scale of 1. Sizes are raised to at least 1 because the
// logarithm of 0 is minus infinity.
float Canvas::ScaleFor(float match) {
  const float w = static_cast<float>(std::max(1, Screen::width()));
  const float h = static_cast<float>(std::max(1, Screen::height()));
  const float logW = std::log2(w / kReferenceWidth);
  const float logH = std::log2(h / kReferenceHeight);
  return std::exp2(logW + (logH - logW) * std::clamp(match, 0.0f, 1.0f));
}

float Canvas::ScaleFactor() {
  const Canvas* m = Main();
  return ScaleFor(m ? m->matchWidthOrHeight : 0.5f);
}

Vec2 Canvas::Size() {
  const float s = ScaleFactor();
  return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

// On a 1080 × 1920 screen the scale is 1.5, so pixel (0, 0) becomes (-540, -960) / 1.5 = (-360,
// -640), the bottom-left corner. CanvasToScreen undoes exactly these steps in reverse.
Vec2 Canvas::ScreenToCanvas(Vec2 px) {
  const Vec2 half(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f);
  return (px - half) / ScaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 canvas) {
  const Vec2 half(static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f);
  return canvas * ScaleFactor() + half;
}

void Canvas::RefreshSize() {
  if (!isRootCanvas()) return;
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  if (!rt) return;
  // Uses this canvas's own match value, whereas ScaleFactor takes the main canvas's.
  const float s = ScaleFor(matchWidthOrHeight);
  const Vec2 size(static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s);
  // Only anchors that differ are pulled to the centre; a pair that already coincides stays where
  // it is.
  if (rt->anchorMin() != rt->anchorMax()) rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetSizeDelta(size);  // a no-op unless the window changed
}

// Resizing comes first so the matrices are read after the fit. Items are appended and out is not
// cleared, so one list can take several canvases in turn.
void Canvas::CollectDrawItems(std::vector<UIDrawItem>& out) {
  RefreshSize();
  Collect(transform(), Color(1, 1, 1, 1), false, {}, out);
}

}  // namespace engine
