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

  game::PlayerInfo& PlayerInfo();
  // Record of the running mode: 1 ball, 2 cube, 6 CubeSZ, 4 classic, 5 bounce; nullptr otherwise.
  game::ModelInfo* ModelInfo();
  // The same mapping from the highest unlocked mode.
  game::ModelInfo* OpenMode();
  static game::ModelInfo* RecordOf(game::PlayerInfo& p, game::GameType gameType);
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
  static std::string GetEventGameTypeStr(int type);

 private:
  void BroadcastUI();
  void BroadcastCount();
  void SendEvent(const std::string& id, const std::string& value);
  // The running mode's record, or nullptr after one log line naming the operation.
  game::ModelInfo* Mode(const char* operation);

  game::PlayerInfo* playerInfo = nullptr;
};

}  // namespace game
