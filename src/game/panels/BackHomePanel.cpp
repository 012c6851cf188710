#include "game/panels/BackHomePanel.h"

#include "engine/ui/Button.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/platform/android/AdControl.h"

namespace game {

void BackHomePanel::Start() {
  if (sureBtn) sureBtn->onClick.AddListener([this] { Sure(); });
  if (noBtn) noBtn->onClick.AddListener([this] { No(); });
}

void BackHomePanel::Sure() {
  AdControl::Instance().ShowIntAd("home");
  // A paused field stays where it is; only the question goes away.
  PlayModes::Running().BaceHome();
  Close();
}

void BackHomePanel::No() {
  AdControl::Instance().ShowIntAd("continue");
  Close();
}

}  // namespace game
