#include "game/panels/PropsPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/AwardPanel.h"
#include "game/panels/PropsItem.h"
#include "game/platform/android/HostBridge.h"
#include "game/shell/UIManager.h"

namespace game {

void PropsPanel::Awake() {
  BasePanel::Awake();
  BindMethod("BuyCallback", [this] { BuyCallback(); });
}

void PropsPanel::LoadList() {
  // Start and Show both call this, so either may come first; a filled list is kept.
  if (awardList.empty()) awardList = StaticData::Instance().GetPropShowInfoList();
}

void PropsPanel::Start() {
  if (closeBtn) closeBtn->onClick.AddListener([this] { Close(); });
  for (size_t k = 0; k < buyBtn.size(); ++k) {
    if (buyBtn[k]) buyBtn[k]->onClick.AddListener([this, k] { Buy(static_cast<int>(k)); });
  }
  LoadList();
}

void PropsPanel::Show() {
  BasePanel::Show();
  LoadList();
  // The shorter list sets the limit: 6 packs and 4 tiles fill 4 tiles.
  for (size_t i = 0; i < awardList.size() && i < itemList.size(); ++i) {
    if (itemList[i]) itemList[i]->UpdateUI(awardList[i]);
  }
}

void PropsPanel::Buy(int index) {
  // BuyCallback takes no argument, so the choice has to be stored before it can run.
  buyIndex = index;
  if (!HostBridge::IsPhone()) {
    BuyCallback();
    return;
  }
  engine::Log::Info("等待支付结果 " + std::to_string(index));
}

void PropsPanel::BuyCallback() {
  if (buyIndex < 0 || buyIndex >= static_cast<int>(awardList.size())) return;
  const PropShopInfo& info = awardList[static_cast<size_t>(buyIndex)];
  GameData& data = GameData::Instance();
  data.AddHeavyBall(info.HeavyBallCount);
  data.AddSmokeBall(info.SmokeBallCount);
  if (AwardPanel* award = UIManager::Get<AwardPanel>()) award->ShowAward(&info);
}

}  // namespace game
