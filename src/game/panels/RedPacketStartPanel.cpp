#include "game/panels/RedPacketStartPanel.h"

#include "engine/ui/Button.h"
#include "game/panels/RedPacketPanel.h"
#include "game/shell/UIManager.h"

namespace game {

void RedPacketStartPanel::Start() {
  if (ti) ti->onClick.AddListener([] {
    if (RedPacketPanel* wallet = UIManager::Get<RedPacketPanel>()) wallet->Bring();
  });
  if (ling) ling->onClick.AddListener([] {
    if (RedPacketPanel* wallet = UIManager::Get<RedPacketPanel>()) wallet->Adopt();
  });
}

}  // namespace game
