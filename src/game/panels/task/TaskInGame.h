#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/data/BounceLevelInfo.h"
#include "game/shell/BasePanel.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace game {

// The timed merge task: a small folding banner over the HUD with the goal, the seconds left and a fill of
// the time left. Merges reported by the pieces count; a met goal turns the banner into a collect button and
// a time-out opens the failure screen. Progress lives in the running mode's record, so it survives restarts.
class TaskInGame : public BasePanel {
 public:
  engine::Transform* taskBG = nullptr;  // folds along x; child "bg/content2" is the completed face
  engine::Text* taskContent = nullptr;
  engine::Text* timeLeftText = nullptr;
  engine::Image* progressBar = nullptr;
  engine::Text* finsihNum = nullptr;
  engine::Button* giftBtn = nullptr;

  int nowNum = 0;
  float aimNum = 0;
  float timeLeft = 0;  // seconds elapsed since the task began
  BounceLevelInfo bounceLevelInfo;
  bool isLeave = true;

  // The bounce mode's own result screen (1 success, 2 failure) while that mode runs; unset, or in any other
  // mode, the result goes to this game's gift box and failure screen.

  void Start() override;
  void Update() override;
  // The panel base's show is not used: the banner is driven by UpDateUI and Close.
  void Show() override {}
  void Close() override;

  // What the HUD calls when it shows: from grade 2 on (where merges count) the current task starts, or the
  // next one once the last was taken. A running banner is left as it is.
  void Begin();
  void UpDateUI();
  void AddsiFinshNum(int ballLevel);
  bool isSuccseeTask();
  void TakeBGAnim(bool showContent);
  void TextBtn();
  void GiftBtnFun();
  // The time ran out: the result screen as a failure.
  void TimeOut();

  // "在{2}之秒内合成{0}个{1}" or "在{1}之秒内合成{0}个球" for the task; empty for a type without a goal.
  static std::string GoalText(const BounceLevelInfo& info);
  // The share of the time left, 0 … 1; a task without a time reads as full.
  static float TimeFill(float time, float elapsed);

 private:
  engine::Routine Countdown();
  void StopCountdown();
  void ShowResult(int kind);
  engine::Transform* CompletedFace() const;
  void ShowTimeLeft();

  bool hasTask = false;
  bool countingDown = false;
  engine::RoutineHandle countdown;
  int foldTask = -1;
};

}  // namespace game
