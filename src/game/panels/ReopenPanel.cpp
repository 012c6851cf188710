/*
 * Passes the player's answer to the game panel; if none is set at Start, neither button gets a
 * listener.
 */
#include "game/panels/ReopenPanel.h"

#include "engine/ui/Button.h"
#include "game/panels/GamePanel.h"

namespace game {

void ReopenPanel::Start() {
  if (!gamePanel) return;
  if (sureBtn) sureBtn->onClick.AddListener([p = gamePanel] { p->Again(); });
  if (cancelBtn) cancelBtn->onClick.AddListener([p = gamePanel] { p->CancelReopen(); });
}

}  // namespace game
