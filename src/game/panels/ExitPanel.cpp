#include "game/panels/ExitPanel.h"

#include "engine/app/AppLoop.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/platform/android/AdControl.h"

namespace game {

void ExitPanel::Start() {
  if (yes) yes->onClick.AddListener([this] { Yes(); });
  if (no) no->onClick.AddListener([this] { No(); });
}

void ExitPanel::Open() {
  AdControl::Instance().ShowIntAd("exit_game");
  PlayModes::Running().PauseGame();
  Show();
}

void ExitPanel::Yes() {
  engine::Log::Info("退出游戏");
  engine::AppLoop::RequestQuit(0);
}

void ExitPanel::No() {
  PlayModes::Running().ContinueGame();
  Close();
}

}  // namespace game
