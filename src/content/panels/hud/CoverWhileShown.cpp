#include "content/panels/hud/CoverWhileShown.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace content {

// A group of our own on each covered object, so the panels' own groups (and whether they count as
// open) are left alone.
void CoverWhileShown::Cover(bool hide) {
  for (const std::string& path : covered) {
    engine::GameObject* go = engine::GameObject::FindPath(path);
    if (!go) continue;
    auto* group = go->GetComponent<engine::CanvasGroup>();
    if (!group) {
      if (!hide) continue;
      group = go->AddComponent<engine::CanvasGroup>();
    }
    group->alpha = hide ? 0.0f : 1.0f;
    group->blocksRaycasts = !hide;
  }
}

}  // namespace content
