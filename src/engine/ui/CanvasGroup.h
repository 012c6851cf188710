#pragma once

#include "engine/core/ChangeEpoch.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and gates a whole UI subtree. Panels show and hide through their group: a panel is open when its
// alpha is exactly 1. Nested groups multiply alpha; any group that does not block raycasts lets the
// pointer through everything under it, and any non-interactable group disables the controls under it.
class CanvasGroup : public Component {
 public:
  NM_COMPONENT_CLONE(CanvasGroup)

  float alpha = 1;
  bool blocksRaycasts = true;
  Watched<bool> interactable{true};
  Watched<bool> ignoreParentGroups{false};  // stops the walk up: groups above do not apply

  uint32_t Kinds() const override { return kCanvasGroupKind; }

  // Over go and its ancestors (enabled groups only).
  static float EffectiveAlpha(const GameObject& go);
  static bool BlocksRaycasts(const GameObject& go);
  static bool AllowsInteraction(const GameObject& go);
  // A group over go is see-through and lets the pointer through (a closed panel): nothing under it can
  // be seen or touched.
  static bool HiddenFromPlayer(const GameObject& go) { return HidingGroup(go) != nullptr; }
  // The nearest such group, or null.
  static const CanvasGroup* HidingGroup(const GameObject& go);
  bool Hides() const { return alpha == 0 && !blocksRaycasts; }
};

}  // namespace engine
