#pragma once

#include <deque>

#include "game/data/PropShopInfo.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// Lists the props of a bought pack. Packs that arrive while it is open wait their turn.
class AwardPanel : public BasePanel {
 public:
  engine::Text* shuffleBallText = nullptr;  // heavy balls of the pack
  engine::Text* smokeBallText = nullptr;
  engine::Button* sure = nullptr;
  std::deque<PropShopInfo> infoList;

  void Start() override;
  // The caller has already added the props to the stock; this only shows them.
  void ShowAward(const PropShopInfo* info);
  void Close() override;
};

}  // namespace game
