#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "game/data/BallInfo.h"
#include "game/data/BoardInfo.h"
#include "game/data/BounceBallInfo.h"
#include "game/data/BounceSkinInfo.h"
#include "game/data/SkinInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One tile of a shop page: the record it shows, its picture, a padlock while the item is not owned and a
// frame while it is the one in use. The shop that fills the tile says what choosing it does (onSelect);
// the gold shop of the field modes and the bounce shop both use it.
class ShopItem : public engine::Component {
 public:
  using Info = std::variant<std::monostate, BallInfo, SkinInfo, BounceBallInfo, BounceSkinInfo, BoardInfo>;

  engine::Image* lockImage = nullptr;
  engine::Image* pitchOn = nullptr;  // the selection frame
  engine::Image* icon = nullptr;
  engine::Button* btn = nullptr;
  engine::Text* priceText = nullptr;  // optional: a tile that shows its own price
  Info info;
  // Run by Select after the frame shows: the owner takes the choice.
  std::function<void(ShopItem&)> onSelect;

  void Start() override;
  void SetData(Info record);
  void Select();
  void UnSelect();
  void Lock();
  void UnLock();
  void UpdateUI();
  // Gold on the tile's own price label; a negative price hides the label.
  void SetPrice(int gold);

  // The record's ID; −1 for a tile without a record.
  int ID() const;
  // The picture's resource path; empty for a tile without a record.
  std::string IconPath() const;
  bool IsLocked() const { return locked; }

 private:
  bool locked = true;
};

}  // namespace game
