#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/PlayMode.h"
#include "game/shell/EventHandler.h"
#include "game/shell/MonoSingleton.h"

namespace engine {
class Texture;
}

namespace game {

class Ball;
class BounceBoard;

// The bounce mode: the launcher and its aim, the supply of balls and their count, level pass and loss,
// the number texts and colours, the board's looks and the saved table. Enabled and started for mode 5
// (PlayModes).
class BounceBattleManager : public MonoSingleton<BounceBattleManager>, public PlayMode {
 public:
  static constexpr float kRotationSpeed = 24;
  static constexpr float kMaxYaw = 89;
  static constexpr float kSupplyDelay = 0.4f;
  static constexpr float kLaunchDelay = 0.2f;
  static constexpr float kLastBallDelay = 1.5f;
  static constexpr float kRestSpeed = 0.4f;
  static constexpr int kDefaultAllowance = 8;
  static constexpr float kGoalScale = 1.5f;
  // Desktop keys turn the launcher by a step per press and keep turning while held.
  static constexpr float kKeyStep = 5;
  static constexpr float kKeySpeed = 60;

  int numMin = 1;
  int numMax = 3;
  bool isPause = false;
  engine::Ref<BounceBoard> bounceBoard;
  float rotationSpeed = kRotationSpeed;
  bool isControl = false;
  float oldMousePosX = 0;
  bool isClickUI = false;
  engine::Ref<Ball> ball;
  std::map<std::string, std::vector<engine::Texture*>, std::less<>> textureDic;
  engine::Texture* color_2048 = nullptr;
  bool isLauch = false;
  engine::RoutineHandle supplyRoutine;
  engine::Ref<Ball> terminusBall;
  bool isDown = false;
  bool isCreate = false;
  static constexpr std::array<const char*, 20> symbol = {"k", "M", "B", "T", "R", "S", "F", "X", "Z", "G",
                                                         "H", "I", "KK", "L", "N", "Y", "U", "V", "W", "Q"};
  float endTime = 0;

  void Start() override;
  void Update() override;

  void StartGame() override;
  void StartLevel();
  void TestLaunch();
  void CreateBall();
  Ball* CreateBall(int level, bool isAnim);
  int GetLevel();
  float GetSize(int levelNum, bool isBestLevel) const;
  engine::Texture* GetTexture(int level, std::string_view index);
  // "2", "4" … "2048", then "4k" … "2048k", "4M" …; "2^" + level past the last suffix, "" below 1.
  static std::string GetNum(int level);
  // The chosen ball skin's texture name.
  static std::string SkinName();
  void AddBallCount();
  void Launch();
  void Unlock(Ball* b);
  void IsMaxLevel(int level);
  void TestPass();
  void PassBarrier();
  void PauseGame() override { isPause = true; }
  void ContinueGame() override;
  void Revive() override;
  void Again() override;
  void BaceHome() override;
  void CutBall(bool isSmokeBall) override;
  // The balls' skin, the board's pattern, the board itself.
  void WearLook(Look look, std::string_view name) override;
  void EnterMode() override { SetEnabled(true); }
  bool IsPaused() const override { return isPause; }
  int Level() const override;
  int Score() const override;
  void CutSkin(std::string_view name);
  void CutBoard(std::string_view name);
  void CutQiuSkin(std::string_view name);
  void SaveCubeInfo();
  void ReadCubeInfo();
  void CleanAllBall();

  // Launcher yaw in degrees, −89 … 89.
  float Yaw() const;
  engine::Vec3 LauncherPosition() const;

 protected:
  void SingletonAwake() override;
  void OnDestroy() override;

 private:
  void InputUpdate();
  void KeyInput();
  void LoseUpdate();
  void Turn(float degrees);
  void ShowAimLine();
  void HideAimLine();
  void Shoot();
  void CreateTerminus();
  void UnlockAnim(Ball* b);
  void NextAnim();
  void RemoveBalls();
  void StopSupply();
  engine::Routine Supply();
  // Delayed steps of a level pass belong to one run of the table; a restart or leaving ends it.
  bool Current(unsigned run) const { return run == runId; }

  EventHandler launchHandler;
  unsigned runId = 0;
};

}  // namespace game
