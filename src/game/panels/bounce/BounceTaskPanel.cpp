#include "game/panels/bounce/BounceTaskPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/data/GameData.h"
#include "game/panels/GamePanel.h"
#include "game/panels/task/TaskInGame.h"
#include "game/shell/UIManager.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/SetShown.h"

namespace game {

namespace {
TaskInGame* TaskPanel() { return UIManager::Get<TaskInGame>(); }
}  // namespace

void BounceTaskPanel::Start() {
}

void BounceTaskPanel::ShowPanel(int i) {
  BasePanel::Show();
  b = 0;
  // 1 selects the success face and 2 the failure face; with another value the panel opens with
  // both faces as they were left.
  if (i == 1) {
    SetShown(successP, true);
    SetShown(failedP, false);
  } else if (i == 2) {
    SetShown(successP, false);
    SetShown(failedP, true);
  }
}

void BounceTaskPanel::GiveUpBtn() {
  if (TaskInGame* task = TaskPanel()) task->Close();
  GameData::Instance().UpdateGet(true);
  GameData::Instance().UpdateTime(0);
  Close();
}

void BounceTaskPanel::ADContinue() {
  AdControl::Instance().ShowRwAd("gold_video", [self = engine::Ref<BounceTaskPanel>(this)] {
    if (BounceTaskPanel* p = self.Get()) p->ContinueSucced();
  });
}

// Mirrors GiveUpBtn: the flag is cleared instead of set, and the task begins again instead of
// closing. The time is put to 0 before Begin.
void BounceTaskPanel::ContinueSucced() {
  GameData::Instance().UpdateGet(false);
  GameData::Instance().UpdateTime(0);
  if (TaskInGame* task = TaskPanel()) task->Begin();
  Close();
}

void BounceTaskPanel::CollectCoin() {
  GameData& data = GameData::Instance();
  data.AddGold(100);
  data.UpdateGet(true);
  data.UpdateComplected(false);
  if (const ModelInfo* m = data.ModelInfo()) {
    engine::Log::Error("isGet " + std::to_string(m->isGet) + " isComplected " + std::to_string(m->isComplected));
  }
  Close();
}

void BounceTaskPanel::adBtn() {
  AdControl::Instance().ShowRwAd("rw_box_video", [self = engine::Ref<BounceTaskPanel>(this)] {
    if (BounceTaskPanel* p = self.Get()) p->ADBtnSucced();
  });
}

// Makes the same two flag changes as CollectCoin but adds 300 gold instead of 100; keep the pair
// in step.
void BounceTaskPanel::ADBtnSucced() {
  GameData& data = GameData::Instance();
  data.AddGold(300);
  data.UpdateGet(true);
  data.UpdateComplected(false);
  Close();
}

}  // namespace game
