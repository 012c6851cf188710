#include "game/play/FieldScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/modes/bounce/NumItem.h"
#include "game/panels/GamePanel.h"
#include "game/panels/HBPanel.h"
#include "game/panels/HomePanel.h"
#include "game/panels/OverPanel.h"
#include "game/panels/UpgradePanel.h"
#include "game/panels/bounce/BounceFailurePanel.h"
#include "game/panels/bounce/BounceGamePanel.h"
#include "game/panels/bounce/BounceUpgradePanel.h"
#include "game/panels/dividend/GetColorPanel.h"
#include "game/panels/task/TaskInGame.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/PETimeUnit.h"
#include "game/shell/TimerSystem.h"
#include "game/shell/UIManager.h"

namespace game {

void FieldScreens::ShowPropsSoon() {
  TimerSystem::Instance()->AddTimeTask(
      [] {
        GamePanel* hud = UIManager::Get<GamePanel>();
        if (!hud) return;
        if (hud->leftProp) hud->leftProp->gameObject().SetActive(true);
        if (hud->rightProp) hud->rightProp->gameObject().SetActive(true);
      },
      1.2f, 1, false, PETimeUnit::Second);
}

void FieldScreens::ShowPropTip() {
  GamePanel* hud = UIManager::Get<GamePanel>();
  if (!hud || !hud->leftProp) return;
  if (engine::Transform* tip = hud->leftProp->transform().Find("Tip")) tip->gameObject().SetActive(true);
}

void FieldScreens::ShowClassicScore(int score, int best) {
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->ShowClassicScore(score, best);
}

void FieldScreens::ShowModeOpened(int nowMode) {
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->ShowModeOpened(ToGameType(nowMode));
}

void FieldScreens::ShowHud() {
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->Show();
}

void FieldScreens::ShowClassicHud() {
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->PanelGame();
}

void FieldScreens::ShowUpgradeReward() {
  if (UpgradePanel* panel = UIManager::Get<UpgradePanel>()) panel->ShowRewad();
}

bool FieldScreens::ShowOver(bool isWin, bool isFinal) {
  OverPanel* panel = UIManager::Get<OverPanel>();
  if (!panel) return false;
  panel->Show(isWin, isFinal);
  return true;
}

bool FieldScreens::IsOverOpen() {
  OverPanel* panel = UIManager::Get<OverPanel>();
  return panel && panel->IsOpen();
}

bool FieldScreens::IsFrontTaken() {
  return IsOverOpen() || UIManager::IsPanelOpen<HBPanel>() || UIManager::IsPanelOpen<GetColorPanel>();
}

void FieldScreens::CloseOver() {
  if (OverPanel* panel = UIManager::Get<OverPanel>()) panel->Close();
}

void FieldScreens::ShowHome() {
  if (HomePanel* home = UIManager::Get<HomePanel>()) home->Show();
  if (GamePanel* hud = UIManager::Get<GamePanel>()) hud->Close();
}

void FieldScreens::ShowGoalRedPacket() {
  if (HBPanel* hb = UIManager::Get<HBPanel>()) {
    hb->Show(
        "goal_hb_video", "", true, false, true, "level_up", [] { ShowHud(); }, nullptr, 0);
  }
}

void FieldScreens::CountTaskMerge(int level) {
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->AddsiFinshNum(level);
}

void FieldScreens::CloseTask() {
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Close();
}

void FieldScreens::ShowColorPanel() {
  if (GetColorPanel* panel = UIManager::Get<GetColorPanel>()) panel->Show();
}

// ---- the bounce mode ----

void FieldScreens::ShowBounceGameInfo(bool shown) {
  BounceGamePanel* hud = UIManager::Get<BounceGamePanel>();
  if (!hud) return;
  if (shown) {
    hud->OpenGameInfoUI();
  } else {
    hud->CloseGameInfoUI();
  }
}

void FieldScreens::ShowBouncePropButtons(bool shown) {
  if (BounceGamePanel* hud = UIManager::Get<BounceGamePanel>()) hud->ShowPropButtons(shown);
}

void FieldScreens::ShowBounceNumber(Ball* ball) {
  BounceGamePanel* hud = UIManager::Get<BounceGamePanel>();
  if (!hud) return;
  engine::GameObject* go = ObjectPool::Instance()->Spawn("numItem", "UI/", hud->numberParent);
  NumItem* item = go ? go->GetComponent<NumItem>() : nullptr;
  if (!item) {
    engine::Log::Warn("没有生成数字");
    return;
  }
  item->Init(ball);
}

void FieldScreens::ShowBounceFailure() {
  if (BounceFailurePanel* panel = UIManager::Get<BounceFailurePanel>()) panel->Show();
}

bool FieldScreens::IsBounceFailureShown() {
  BounceFailurePanel* panel = UIManager::Get<BounceFailurePanel>();
  return panel && panel->isFailure;
}

void FieldScreens::ShowBounceUpgrade() {
  if (BounceUpgradePanel* panel = UIManager::Get<BounceUpgradePanel>()) panel->Show();
}

void FieldScreens::ShowBounceHome() {
  if (UIManager::Get<HomePanel>()) UIManager::Get<HomePanel>()->Show();
  if (BounceGamePanel* hud = UIManager::Get<BounceGamePanel>()) hud->Close();
  if (TaskInGame* task = UIManager::Get<TaskInGame>()) task->Close();
}

}  // namespace game
