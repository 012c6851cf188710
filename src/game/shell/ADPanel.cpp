#include "game/shell/ADPanel.h"

#include "engine/ui/Button.h"
#include "game/shell/UIManager.h"

namespace game {

void ADPanel::Start() {
  if (yes) yes->onClick.AddListener([this] { Close(); });
  if (close) close->onClick.AddListener([this] { Close(); });
}

void ADPanel::ShowAdUnavailable() {
  if (ADPanel* ad = UIManager::Get<ADPanel>()) ad->Show();
}

}  // namespace game
