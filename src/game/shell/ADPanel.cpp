#include "game/shell/ADPanel.h"

#include "engine/ui/Button.h"

namespace game {

void ADPanel::Start() {
  if (yes) yes->onClick.AddListener([this] { Close(); });
  if (close) close->onClick.AddListener([this] { Close(); });
}

}  // namespace game
