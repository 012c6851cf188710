#include "game/panels/task/TaskInGame.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/data/GameData.h"
#include "game/data/StaticData.h"
#include "game/panels/GamePanel.h"
#include "game/play/PlayModes.h"
#include "game/panels/SetShown.h"
#include "game/panels/task/GiftPanel.h"
#include "game/panels/task/TaskFailurePanel.h"
#include "game/shell/UIManager.h"
#include "game/panels/bounce/BounceTaskPanel.h"

namespace game {

namespace {

// Serves as both the wait between two ticks and the seconds added per tick, so the two have to
// stay equal for the elapsed time to follow the clock.
constexpr float kStep = 0.1f;

// Whole numbers print without a decimal point, as the goal texts want ("5", not "5.0").
std::string Shortest(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string OneDecimal(float v) {
  char buf[32];
  // The last step can pass the limit by a rounding error; without the clamp, -0.04 would print as
  // "-0.0".
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v < 0 ? 0.0f : v));
  return buf;
}

std::string Fill(std::string format, const std::string& slot, const std::string& value) {
  // Replaces the first match only, and a format without the slot comes back unchanged.
  if (const size_t at = format.find(slot); at != std::string::npos) format.replace(at, slot.size(), value);
  return format;
}

}  // namespace

std::string TaskInGame::GoalText(const BounceLevelInfo& info) {
  if (info.TaskType == 2) {
    std::string s = engine::Tr("task.goal_piece");
    s = Fill(s, "{0}", Shortest(info.Parameter1));
    s = Fill(s, "{1}", Shortest(std::pow(2.0, static_cast<double>(info.balllevel))));
    return Fill(s, "{2}", Shortest(info.Time));
  }
  if (info.TaskType == 1) {
    std::string s = engine::Tr("task.goal_any");
    s = Fill(s, "{0}", Shortest(info.Parameter1));
    return Fill(s, "{1}", Shortest(info.Time));
  }
  return {};
}

float TaskInGame::TimeFill(float time, float elapsed) {
  // This test also keeps the division below away from zero. With a time of 60 and 15 elapsed the
  // result is 0.75.
  if (time <= 0) return 1.0f;
  const float f = (time - elapsed) / time;
  return f < 0 ? 0.0f : (f > 1 ? 1.0f : f);
}

void TaskInGame::Start() {
  if (taskBG) {
    if (engine::Button* tap = taskBG->gameObject().GetComponent<engine::Button>()) {
      tap->onClick.AddListener([this] { TextBtn(); });
    }
  }
  if (giftBtn) giftBtn->onClick.AddListener([this] { GiftBtnFun(); });
}

void TaskInGame::Update() {
  if (isLeave || !hasTask || !countingDown || !progressBar) return;
  progressBar->fillAmount = TimeFill(static_cast<float>(bounceLevelInfo.Time), timeLeft);
}

engine::Transform* TaskInGame::CompletedFace() const { return taskBG ? taskBG->Find("bg/content2") : nullptr; }

void TaskInGame::Begin() {
  if (!isLeave) return;
  GameData& data = GameData::Instance();
  const ModelInfo* mode = data.ModelInfo();
  if (!mode || mode->Grade <= 1) return;
  // A task taken (collected or given up) makes way for the next one.
  if (mode->isGet) data.UpdateTaskID();
  BasePanel::Show();
  UpDateUI();
}

void TaskInGame::UpDateUI() {
  engine::Transform* parent = transform().Find("Parent");
  if (parent) {
    engine::Vec2 at{0, 0};
    bool move = true;
    switch (PlayModes::RunningType()) {
      case GameType::Ball:
      case GameType::Cube:
      case GameType::CubeSZ: at = {92, -229}; break;
      case GameType::Classic: at = {76, -241}; break;
      case GameType::Bounce: at = {60, -257.34f}; break;
      default: move = false; break;
    }
    if (move) engine::UI::Rect(&parent->gameObject())->SetAnchoredPosition(at);
  }

  StopCountdown();
  isLeave = false;
  GameData& data = GameData::Instance();
  const ModelInfo* mode = data.ModelInfo();
  const BounceLevelInfo* row = mode ? StaticData::Instance().GetBounceLevelInfo(mode->TaskID) : nullptr;
  if (!row) {
    // No task for this id: the banner stays idle and hidden.
    engine::Log::Info("没有任务 " + std::to_string(mode ? mode->TaskID : 0));
    hasTask = false;
    isLeave = true;
    BasePanel::Close();
    return;
  }
  hasTask = true;
  bounceLevelInfo = *row;
  aimNum = row->Parameter1;
  if (taskContent) taskContent->text = GoalText(*row);
  nowNum = mode->isFinshNum;
  if (finsihNum) finsihNum->text = std::to_string(nowNum) + "/" + Shortest(aimNum);
  timeLeft = mode->TaskTimeLeft;
  if (timeLeftText) timeLeftText->text = Shortest(static_cast<double>(row->Time) - static_cast<double>(timeLeft));
  if (progressBar) progressBar->fillAmount = TimeFill(static_cast<float>(row->Time), timeLeft);
  TakeBGAnim(mode->isComplected);
  if (!mode->isComplected) {
    countingDown = true;
    countdown = StartRoutine(Countdown());
  }
}

// The limit is tested before the wait, so a task restored with its time used up ends without
// another tick. Each tick is saved, which lets UpDateUI resume from the same tenth later.
engine::Routine TaskInGame::Countdown() {
  const float time = static_cast<float>(bounceLevelInfo.Time);
  for (;;) {
    // Tenths add up with rounding; a hair under the time is the time.
    if (timeLeft >= time - 1e-4f) {
      TimeOut();
      co_return;
    }
    co_await engine::WaitSeconds(kStep);
    // The countdown may have been stopped during the wait; the flag then keeps a late step out of
    // the record.
    if (!countingDown) co_return;
    timeLeft += kStep;
    ShowTimeLeft();
    GameData::Instance().UpdateTime(timeLeft);
  }
}

void TaskInGame::ShowTimeLeft() {
  if (timeLeftText) timeLeftText->text = OneDecimal(static_cast<float>(bounceLevelInfo.Time) - timeLeft);
}

// Clearing the handle lets this be called again with nothing left to stop, as TimeOut does, first
// directly and then through Close.
void TaskInGame::StopCountdown() {
  countingDown = false;
  if (countdown) StopRoutine(countdown);
  countdown = {};
}

void TaskInGame::TimeOut() {
  StopCountdown();
  if (progressBar) progressBar->fillAmount = 0;
  // Close goes first because it sets isLeave; otherwise the Begin that follows the player's choice
  // on the failure screen would return at once.
  Close();
  ShowResult(2);
}

void TaskInGame::AddsiFinshNum(int ballLevel) {
  GameData& data = GameData::Instance();
  const ModelInfo* mode = data.ModelInfo();
  if (!mode || mode->Grade == 1 || mode->isComplected || mode->isGet) return;
  if (isLeave || !hasTask || bounceLevelInfo.TaskType == 0) return;
  // This call can complete the task as well as test it, so a count that already meets the goal
  // finishes here and does not grow.
  if (isSuccseeTask()) return;
  // Type 1 counts a merge of any level, type 2 only one that matches the task's level. With a goal
  // of 5 and nowNum at 4, the next match makes 5, is saved, and completes the task in the last
  // call below.
  const bool counts = bounceLevelInfo.TaskType == 1 ||
                      (bounceLevelInfo.TaskType == 2 && static_cast<float>(ballLevel) == bounceLevelInfo.balllevel);
  if (!counts) return;
  nowNum += 1;
  data.UpdateNUM(nowNum);
  if (finsihNum) finsihNum->text = std::to_string(nowNum) + "/" + Shortest(aimNum);
  // The merge that reaches the goal completes the task at once.
  isSuccseeTask();
}

bool TaskInGame::isSuccseeTask() {
  const ModelInfo* mode = GameData::Instance().ModelInfo();
  // A goal of zero means there is none; without that test it would be met by a count of zero.
  if (!mode || aimNum == 0 || static_cast<float>(nowNum) < aimNum || mode->isGet) return false;
  GameData::Instance().UpdateComplected(true);
  TakeBGAnim(true);
  return true;
}

void TaskInGame::TakeBGAnim(bool showContent) {
  if (!taskBG) return;
  engine::Tweens::Kill(&taskBG->gameObject());
  engine::Transform& bg = *taskBG;
  if (showContent) {
    StopCountdown();
    if (timeLeftText) timeLeftText->text = engine::Tr("task.collect");
    if (progressBar) progressBar->fillAmount = 1;
    SetShown(giftBtn, true);
    SetShown(CompletedFace(), true);
    SetShown(taskContent, false);
    engine::Tweens::ScaleX(bg, 1, 0.5f);
    return;
  }
  SetShown(giftBtn, false);
  SetShown(CompletedFace(), false);
  SetShown(taskContent, true);
  engine::Tweens::NewSequence()
      ->Append(engine::Tweens::ScaleX(bg, 1, 0.5f))
      ->AppendInterval(5)
      ->Append(engine::Tweens::ScaleX(bg, 0, 0.3f))
      ->SetTarget(&bg.gameObject());
}

void TaskInGame::TextBtn() {
  if (isLeave || !hasTask) return;
  const ModelInfo* mode = GameData::Instance().ModelInfo();
  TakeBGAnim(mode && mode->isComplected);
}

void TaskInGame::GiftBtnFun() {
  ShowResult(1);
  if (const ModelInfo* mode = GameData::Instance().ModelInfo()) GameData::Instance().UpdateGet(mode->isGet);
  Close();
}

void TaskInGame::Close() {
  BasePanel::Close();
  isLeave = true;
  StopCountdown();
}

void TaskInGame::ShowResult(int kind) {
  if (PlayModes::RunningType() == GameType::Bounce) {
    if (BounceTaskPanel* bounce = UIManager::Get<BounceTaskPanel>()) {
      bounce->ShowPanel(kind);
      return;
    }
  }
  if (kind == 1) {
    // The reward of a met goal: a set of keys, spent at once in the gift box.
    GameData& data = GameData::Instance();
    data.AddKey(3);
    data.UpdateGet(true);
    if (GiftPanel* gift = UIManager::Get<GiftPanel>()) {
      gift->Show();
    }
    return;
  }
  if (auto* failed = UIManager::Get<TaskFailurePanel>()) {
    failed->Show(GoalText(bounceLevelInfo));
  } else {
    GameData::Instance().UpdateGet(true);
  }
}

}  // namespace game
