/*
 * Wires two buttons to the wallet panel, which is looked up at each tap; without a wallet the tap
 * does nothing.
 */
#include "game/panels/RedPacketStartPanel.h"

#include "engine/ui/Button.h"
#include "game/panels/RedPacketPanel.h"

namespace game {

void RedPacketStartPanel::Start() {
  if (ti) ti->onClick.AddListener([] {
    if (RedPacketPanel* wallet = RedPacketPanel::Instance.Get()) wallet->Bring();
  });
  if (ling) ling->onClick.AddListener([] {
    if (RedPacketPanel* wallet = RedPacketPanel::Instance.Get()) wallet->Adopt();
  });
}

}  // namespace game
