#include "game/shell/BasePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/UIManager.h"

namespace game {

void BasePanel::Awake() {
  group = gameObject().GetComponent<engine::CanvasGroup>();
  UIManager::Register(*this);
}

void BasePanel::Close() {
  if (!group) return;
  group->alpha = 0;
  group->blocksRaycasts = false;
}

void BasePanel::Show() {
  if (!group) return;
  group->alpha = 1;
  group->blocksRaycasts = true;
}

bool BasePanel::IsOpen() const { return group && group->alpha == 1.0f; }

}  // namespace game
