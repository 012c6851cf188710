/*
 * Connects the back button, if one is set, to Close.
 */
#include "game/panels/treasure/strategyPanel.h"

#include "engine/ui/Button.h"

namespace game {

void strategyPanel::Start() {
  if (backBtn) backBtn->onClick.AddListener([this] { Close(); });
}

}  // namespace game
