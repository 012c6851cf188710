#include "engine/ui/MenuFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIEventSystem.h"

namespace engine {

namespace {

Ref<Button> gMenuFocused;
Ref<GameObject> gMenuRing;

void CollectButtons(GameObject& go, std::vector<Button*>* out) {
  if (!go.activeInHierarchy()) return;
  if (auto* b = go.GetComponent<Button>(); b && MenuFocus::Reachable(*b)) out->push_back(b);
  for (Transform* c : go.transform().children()) CollectButtons(c->gameObject(), out);
}

// Dark outside, white inside: it reads on the cream boxes, the coloured buttons and the dark dim alike.
void AddRingEdges(GameObject* ring, float inset, float width, Color color) {
  struct Edge {
    Vec2 aMin, aMax, oMin, oMax;
  };
  const float o = inset, i = inset - width;
  const Edge edges[] = {
      {{0, 1}, {1, 1}, {-o, i}, {o, o}},    // top
      {{0, 0}, {1, 0}, {-o, -o}, {o, -i}},  // bottom
      {{0, 0}, {0, 1}, {-o, -o}, {-i, o}},  // left
      {{1, 0}, {1, 1}, {i, -o}, {o, o}},    // right
  };
  for (const Edge& e : edges) {
    Image* img = UI::CreateImage("Edge", ring, {0, 0}, {0, 0}, color);
    img->raycastTarget = false;
    UI::SetAnchors(&img->gameObject(), e.aMin, e.aMax);
    UI::Rect(&img->gameObject())->SetOffsets(e.oMin, e.oMax);
  }
}

void ShowRingOn(Button* b) {
  if (!b) {
    if (gMenuRing) gMenuRing->SetActive(false);
    return;
  }
  if (!gMenuRing) {
    GameObject* ring = UI::CreateStretched("FocusRing", &b->gameObject());
    AddRingEdges(ring, 9, 4, Color::FromBytes(30, 30, 40));
    AddRingEdges(ring, 5, 4, Color::White());
    gMenuRing = Ref<GameObject>(ring);
  }
  gMenuRing->transform().SetParent(&b->transform(), false);
  gMenuRing->transform().SetAsLastSibling();
  gMenuRing->SetActive(true);
}

}  // namespace

bool MenuFocus::Reachable(const Button& b) {
  const GameObject& go = b.gameObject();
  if (!go.activeInHierarchy() || !b.IsInteractable()) return false;
  if (CanvasGroup::EffectiveAlpha(go) <= 0 || !CanvasGroup::BlocksRaycasts(go)) return false;
  Graphic* hit = UIEventSystem::RaycastAt(UIEventSystem::ScreenCenterOf(go));
  if (!hit) return false;
  const Transform& ht = hit->transform();
  return ht.IsChildOf(&go.transform()) || go.transform().IsChildOf(&ht);
}

std::vector<Button*> MenuFocus::Buttons(GameObject& root) {
  std::vector<Button*> out;
  CollectButtons(root, &out);
  // Rows: buttons whose centres lie within a few pixels of height count as one row.
  std::stable_sort(out.begin(), out.end(), [](Button* a, Button* b) {
    const Vec2 ca = UIEventSystem::ScreenCenterOf(a->gameObject());
    const Vec2 cb = UIEventSystem::ScreenCenterOf(b->gameObject());
    if (std::fabs(ca.y - cb.y) > 12) return ca.y > cb.y;
    return ca.x < cb.x;
  });
  return out;
}

Button* MenuFocus::Focused(GameObject& root) {
  Button* b = gMenuFocused.Get();
  if (!b || !b->transform().IsChildOf(&root.transform()) || !Reachable(*b)) return nullptr;
  return b;
}

void MenuFocus::Focus(Button* b) {
  gMenuFocused = Ref<Button>(b);
  ShowRingOn(b);
}

void MenuFocus::Move(GameObject& root, int step) {
  const std::vector<Button*> all = Buttons(root);
  if (all.empty()) return Focus(nullptr);
  Button* now = Focused(root);
  const auto it = std::find(all.begin(), all.end(), now);
  const int n = static_cast<int>(all.size());
  int index;
  if (it == all.end()) {
    index = step >= 0 ? 0 : n - 1;
  } else {
    index = ((static_cast<int>(it - all.begin()) + step) % n + n) % n;
  }
  Focus(all[static_cast<size_t>(index)]);
}

bool MenuFocus::Press(Button& b) { return UIEventSystem::Click(b.gameObject()); }

void MenuFocus::Clear() { Focus(nullptr); }

}  // namespace engine
