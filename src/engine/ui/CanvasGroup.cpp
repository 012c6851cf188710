#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Calls fn on each enabled group from go upwards until fn returns false or a group ignores its parents.
template <class Fn>
void WalkGroups(const GameObject& go, Fn fn) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    if (!t->gameObject().HasKind(Component::kCanvasGroupKind)) continue;
    for (const auto& c : t->gameObject().components()) {
      // Only a canvas group claims its kind, so the kind stands in for the cast.
      if (!(c->Kinds() & Component::kCanvasGroupKind)) continue;
      auto* g = static_cast<const CanvasGroup*>(c.get());
      if (!g->enabled() || !g->IsAlive()) continue;
      if (!fn(*g) || g->ignoreParentGroups) return;
    }
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
  float a = 1;
  WalkGroups(go, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& go) {
  bool blocks = true;
  WalkGroups(go, [&](const CanvasGroup& g) {
    blocks = g.blocksRaycasts;
    return blocks;
  });
  return blocks;
}

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  bool ok = true;
  WalkGroups(go, [&](const CanvasGroup& g) {
    ok = g.interactable;
    return ok;
  });
  return ok;
}

const CanvasGroup* CanvasGroup::HidingGroup(const GameObject& go) {
  const CanvasGroup* hider = nullptr;
  WalkGroups(go, [&](const CanvasGroup& g) {
    if (g.Hides()) hider = &g;
    return hider == nullptr;
  });
  return hider;
}

}  // namespace engine
