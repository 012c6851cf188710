#include "game/panels/rewards/TurntableBtnFun.h"

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/panels/SetShown.h"
#include "game/panels/rewards/TurntablePanel.h"
#include "game/shell/UIManager.h"

namespace game {

void TurntableBtnFun::Init() {
  SetShown(transform().Find("redPoint"), GameData::Instance().PlayerInfo().TurntableNum > 0);
}

void TurntableBtnFun::BtnFun() {
  if (TurntablePanel* wheel = UIManager::Get<TurntablePanel>()) wheel->Show();
}

}  // namespace game
