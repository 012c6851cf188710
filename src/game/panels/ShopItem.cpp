/*
 * Shows one shop record on a tile and reports when it is chosen. SetData stores the record and
 * loads its picture, and the record's type decides the icon folder. A tap runs Select, which shows
 * the frame and hands the tile to its owner through onSelect. Lock and UnLock swap padlock and
 * picture and set whether the button can be pressed.
 */
#include "game/panels/ShopItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/panels/SetShown.h"

namespace game {

void ShopItem::Start() {
  if (!btn) return;
  btn->onClick.AddListener([this] { Select(); });
  // A locked tile cannot be pressed; a tile the shop unlocked before this first frame stays pressable.
  btn->interactable = !locked;
}

void ShopItem::SetData(Info record) {
  info = std::move(record);
  UpdateUI();
}

int ShopItem::ID() const {
  return std::visit(
      [](const auto& r) {
        // Has to be decided at compile time: monostate has no ID member, so an ordinary if would
        // not compile.
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, std::monostate>) {
          return -1;
        } else {
          return r.ID;
        }
      },
      info);
}

// A record type added to Info needs an overload here, or the visit does not compile.
std::string ShopItem::IconPath() const {
  struct Path {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const BallInfo& r) const { return "Textures/shop/" + r.IconName; }
    std::string operator()(const SkinInfo& r) const { return "Textures/shop/" + r.IconName; }
    std::string operator()(const BounceBallInfo& r) const { return "Textures/Bounce/Shop/ShopIcon/" + r.IconName; }
    std::string operator()(const BounceSkinInfo& r) const { return "Textures/Bounce/Shop/ShopIcon/" + r.IconName; }
    std::string operator()(const BoardInfo& r) const { return "Textures/Bounce/Shop/ShopIcon/" + r.IconName; }
  };
  return std::visit(Path{}, info);
}

void ShopItem::UpdateUI() {
  const std::string path = IconPath();
  if (!icon || path.empty()) return;
  if (engine::Sprite* s = engine::Resources::Load<engine::Sprite>(path)) {
    icon->sprite = s;
  } else {
    // The tile keeps the picture it had.
    engine::Log::Warn("没有找到商店图标 " + path);
  }
}

void ShopItem::Select() {
  SetShown(pitchOn, true);
  // Without a record ID() is −1, so the frame shows but the owner is not called.
  if (onSelect && ID() >= 0) onSelect(*this);
}

void ShopItem::UnSelect() { SetShown(pitchOn, false); }

void ShopItem::Lock() {
  locked = true;
  SetShown(icon, false);
  SetShown(pitchOn, false);
  SetShown(lockImage, true);
  if (btn) btn->interactable = false;
}

void ShopItem::UnLock() {
  locked = false;
  UpdateUI();
  SetShown(icon, true);
  SetShown(lockImage, false);
  if (btn) btn->interactable = true;
}

void ShopItem::SetPrice(int gold) {
  SetShown(priceText, gold >= 0);
  if (priceText && gold >= 0) priceText->text = std::to_string(gold);
}

}  // namespace game
