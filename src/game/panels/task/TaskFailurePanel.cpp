#include "game/panels/task/TaskFailurePanel.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/panels/task/TaskInGame.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/UIManager.h"

namespace game {

namespace {

void StartBanner() {
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Begin();
}

}  // namespace

void TaskFailurePanel::Start() {
  if (giveUpBtn) giveUpBtn->onClick.AddListener([this] { GiveUp(); });
  if (retryBtn) retryBtn->onClick.AddListener([this] { Retry(); });
}

void TaskFailurePanel::Show(const std::string& goal) {
  if (goalText) goalText->text = goal;
  BasePanel::Show();
}

// Marking the task taken makes the next Begin ask for a new task id; Retry clears the same mark,
// so the old id runs again.
void TaskFailurePanel::GiveUp() {
  GameData& data = GameData::Instance();
  data.UpdateGet(true);
  data.UpdateTime(0);
  Close();
  StartBanner();
}

void TaskFailurePanel::Retry() {
  AdControl::Instance().ShowRwAd("gold_video", [self = engine::Ref<TaskFailurePanel>(this)] {
    GameData& data = GameData::Instance();
    data.UpdateGet(false);
    data.UpdateNUM(0);
    data.UpdateTime(0);
    // Only Close needs the panel, so only it tests the reference.
    if (self) self->Close();
    StartBanner();
  });
}

}  // namespace game
