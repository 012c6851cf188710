#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace game {

// One tile of the bounce shop: a look's picture, a padlock until it is owned and a frame while chosen.
// A tap on an owned tile chooses it.
class BounceShopTile : public engine::Component {
 public:
  engine::GameObject* lockImage = nullptr;
  engine::GameObject* pitchOn = nullptr;
  engine::Image* icon = nullptr;
  engine::Button* btn = nullptr;

  int id = 0;
  bool isUnlock = false;
  std::function<void(BounceShopTile&)> onSelect;

  void Start() override;
  // The row this tile shows; its picture comes from the shop icons by name.
  void SetData(int rowId, const std::string& iconName);
  void SetUnlock(bool owned);
  void SetPitchOn(bool chosen);
  void Click();
};

}  // namespace game
