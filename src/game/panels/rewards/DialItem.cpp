/*
 * Holds the image of a flying dial prize and lets the dial change its sprite.
 */
#include "game/panels/rewards/DialItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void DialItem::Awake() {
  if (!icon) icon = gameObject().GetComponent<engine::Image>();
}

void DialItem::SetIcon(engine::Sprite* sprite) {
  // Repeats the lookup from Awake, so an icon can be set even if Awake has not run yet.
  if (!icon) icon = gameObject().GetComponent<engine::Image>();
  if (icon) icon->sprite = sprite;
}

}  // namespace game
