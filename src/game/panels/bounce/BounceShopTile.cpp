/*
 * Drives one shop tile: its owner fills in a row and an ownership state, and a tap goes back to
 * that owner through onSelect. Click leaves the chosen frame alone, so the owner has to call
 * SetPitchOn.
 */
#include "game/panels/bounce/BounceShopTile.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/shell/SetShown.h"

namespace game {

void BounceShopTile::Start() {
  if (btn) btn->onClick.AddListener([this] { Click(); });
}

void BounceShopTile::SetData(int rowId, const std::string& iconName) {
  id = rowId;
  if (icon) icon->sprite = engine::Resources::Load<engine::Sprite>("Textures/Bounce/Shop/ShopIcon/" + iconName);
}

void BounceShopTile::SetUnlock(bool owned) {
  isUnlock = owned;
  SetShown(lockImage, !owned);
}

void BounceShopTile::SetPitchOn(bool chosen) { SetShown(pitchOn, chosen); }

void BounceShopTile::Click() {
  // A locked tile, or one without an onSelect handler, ignores the tap.
  if (isUnlock && onSelect) onSelect(*this);
}

}  // namespace game
