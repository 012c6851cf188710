#pragma once

#include <vector>

#include "game/data/PropShopInfo.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

class PropsItem;

// The prop packs for sale, one tile per pack in table order.
class PropsPanel : public BasePanel {
 public:
  std::vector<engine::Button*> buyBtn;  // one per tile
  engine::Button* closeBtn = nullptr;
  std::vector<PropsItem*> itemList;
  int buyIndex = -1;
  std::vector<PropShopInfo> awardList;

  void Awake() override;
  void Start() override;
  void Show() override;
  // Chooses a pack and asks for its payment. Off the phone the payment completes at once; on the phone
  // the host reports it by the message "BuyCallback".
  void Buy(int index);
  // The payment of the chosen pack went through: the props go to the stock and the award screen.
  void BuyCallback();

 private:
  void LoadList();
};

}  // namespace game
