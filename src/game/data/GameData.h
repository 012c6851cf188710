#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/CubeInfo.h"
#include "game/data/GameType.h"
#include "game/data/ModelInfo.h"
#include "game/data/PlayerInfo.h"
#include "game/shell/Singleton2.h"

namespace game {

// The one way any part of the game changes the player record. Every change is saved at once (and
// figures that screens show are broadcast), as each operation documents.
class GameData : public Singleton2<GameData> {
 public:
  // Set by the parts that own these; an unset hook means that part is not running.
  // The running mode (BattleManager.gameType).
  std::function<game::GameType()> runningGameType;
  // A grade was passed: the bounce controller's PassBarrier in mode 5, BattleManager's otherwise.
  std::function<void()> passBarrier;
  std::function<void()> bouncePassBarrier;
  // Analytics events (AdControl.SendEvent).
  std::function<void(const std::string& id, const std::string& value)> sendEvent;

  static constexpr int cd = 1800;  // wheel cool-down in seconds
  bool isAD = true;
  // In-memory flags other screens share; never saved.
  bool isColor = false;
  bool isUpgrade = false;
  engine::SysRandom random;

  // Read-only: every change goes through one of the operations below.
  const game::PlayerInfo& PlayerInfo();
  // Record of the running mode: 1 ball, 2 cube, 6 CubeSZ, 4 classic, 5 bounce; nullptr otherwise.
  const game::ModelInfo* ModelInfo();
  // The same mapping from the highest unlocked mode.
  const game::ModelInfo* OpenMode();
  bool IsAD() const { return true; }
  game::GameType RunningMode() const { return runningGameType ? runningGameType() : game::GameType::None; }

  void Save();
  void AddMode();
  void AddScore(int level);
  void AddGold(int num);
  bool GetIsHaveGold(int num);
  bool UseGold(int num);
  void CleanScore();
  void CleanLevel();
  void ReopenLevel();
  void CleanBestLevel();
  bool UseSmokeBall();
  bool UseHeavyBall();
  bool UseRollbackProp();
  void AddSmokeBall(int count);
  void AddHeavyBall(int count);
  void AddRollbackProp(int count);
  void AddLevel();
  void AddBall(int id);
  void AddSkin(int id);
  void AddBounceSkin(int id);
  void AddBounceBall(int id);
  void AddBounceBg(int id);
  void SelectBall(int id);
  void SelectSkin(int id);
  void SelectBounceBall(int id);
  void SelectBounceSkin(int id);
  void SelectBoard(int id);
  void WriteSignInTime();
  void AddSignInDay();
  bool GetIsToday();
  bool GetIsTodao();
  void WriteNowTime();
  std::string GetResurgenceCD();
  bool IsResurgenceCD() { return GetResurgenceCD() == "00:00"; }
  void SetVibrate(bool onoff);
  void SetMusic(bool onoff);
  // The list is copied into the record (the caller's list stays the caller's).
  void SaveCubeInfo(std::vector<CubeInfo> list);
  void DoubleGet();
  void AddBallCount(int count);
  void ReduceBallCount();
  void UpdateNUM(int num1);
  void UpdateTaskID();
  void UpdateTime(float time);
  void UpdateGet(bool v);
  void UpdateComplected(bool v);
  void AddKey(int num);
  void ReduceeKey(int num);
  void UpdateGrade(bool v);
  void AddRedMoney(double num);
  void AddDaySign(const std::string& day);
  void AddSignBool(int num, bool change);
  int SignNum();
  void UseTurntableNum(int num);
  void AddTurntableNum(int num);
  void SetBool(bool boo);
  void SetBool(int num, bool boo);
  void AddHBTimes();
  float RandomHB();
  int RandColor();
  void AddColorBall();
  void UseColorBall(int i);
  void UpdateDividendDate();
  void AddMergeBall();

  // Single facts the screens and modes change; each saves unless it says otherwise.
  // The running mode's best level rises to level (never falls).
  void RaiseBestLevel(int level);
  // A restart of the running mode: play level 1, no best level.
  void RestartModeProgress();
  void UseColorTip();
  void SetCanRemind(bool v);
  // Cleared for this run only: the next save carries it.
  void ClearCanFHRed();
  void PayDailyDividend(const std::string& today);
  // The first red packet has been opened; the credit that follows saves it.
  void EndFristJoin();
  void EndFristLaunch();
  // Clears a first-time flag of the record; false when it was already cleared.
  bool ClearFirstTimeFlag(bool game::PlayerInfo::*flag);
  // A withdrawal the host has paid: the balance goes down once, the task is done.
  void CashOut(double amount);
  // A new seven-day sign-in cycle.
  void ClearSignCycle();
  // The daily sign panel's claim steps the calendar without its wrap.
  void StepSignInDay();
  void UseFreeTurn();
  void AddTurnTime();
  void SetTurnTimes(int times);
  void SetRankPeople(std::vector<game::RankPeople> people);
  // The player's own dividend balls gained since the last look join today's count.
  void CountOwnCaishen();
  // Takes the head of the running mode's dividend queue when level reaches it.
  bool TakeDividend(int level);
  static std::string GetEventGameTypeStr(int type);

 private:
  static game::ModelInfo* RecordOf(game::PlayerInfo& p, game::GameType gameType);
  // The record itself, for the operations only.
  game::PlayerInfo& Record();
  void BroadcastUI();
  void BroadcastCount();
  void SendEvent(const std::string& id, const std::string& value);
  // The running mode's record, or nullptr after one log line naming the operation.
  game::ModelInfo* Mode(const char* operation);

  game::PlayerInfo* playerInfo = nullptr;
};

}  // namespace game
