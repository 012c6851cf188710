#pragma once

#include "engine/core/Component.h"
#include "game/data/PropShopInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One tile of the props shop: the pack's pictures and counts, its price and name.
class PropsItem : public engine::Component {
 public:
  engine::Image* smokeBallImage = nullptr;
  engine::Image* heavyBallImage = nullptr;
  engine::Image* single = nullptr;
  engine::Text* smokeBallCountText = nullptr;
  engine::Text* heavyBallCountText = nullptr;
  engine::Text* singleText = nullptr;
  engine::Text* price = nullptr;
  engine::Text* name = nullptr;

  void UpdateUI(const PropShopInfo& info);
};

}  // namespace game
