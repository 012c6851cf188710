#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/GameType.h"
#include "game/modes/field/FieldModel.h"
#include "game/modes/field/FieldSounds.h"
#include "game/modes/field/PieceLooks.h"
#include "game/play/PlayMode.h"
#include "game/play/PlayStage.h"
#include "game/play/SoundType.h"
#include "game/shell/MonoSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
struct Sprite;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class Cube;
class SceneObjItem;

// The main scene's 3D play field. Runs the ball, cube and CubeSZ modes (its PlayMode), and keeps the
// stage every mode plays on (its PlayStage): camera and light, and through its parts the pieces' looks
// (PieceLooks) and the sounds and vibration (FieldSounds). What it asks of the screens goes through
// FieldScreens.
class BattleManager : public MonoSingleton<BattleManager>, public PlayMode, public PlayStage {
 public:
  static constexpr float kMapHeight = 12.8f;
  static constexpr float kDragLimit = 2.45f;

  // Scene fields (the content builder may set them).
  GameType gameType = GameType::Ball;
  bool isPause = false;
  float speed = 0.4f;
  engine::Transform* indicate = nullptr;
  engine::Ref<SceneObjItem> map1;
  engine::Ref<SceneObjItem> map2;
  bool canDown = true;
  int downBall = 0;
  int targetDown = 5;
  int batter = 0;
  float batterTime = 0;
  int noUpgrade = 0;
  int numMin = 1;
  int numMax = 3;
  engine::Ref<engine::AudioSource> audio;
  engine::Ref<engine::AudioSource> audioBG;
  bool isMusic = true;
  engine::Ref<engine::GameObject> light;
  engine::Ref<engine::GameObject> classicBg;
  int closeTimes = 0;

  // Set only by code.
  engine::Ref<Cube> cube;  // the held piece
  bool isControl = false;
  bool isClickUI = false;
  float oldMousePosX = 0;
  int sceneCount = 0;
  int nextLevel = 1;
  engine::RoutineHandle nextRoutine;
  float batterTime2 = 0;
  bool isLayDown = true;
  std::string ballLayer = "Ball";

  // Mode start and flow (PlayMode).
  void StartGame() override;
  void PauseGame() override { isPause = true; }
  void ContinueGame() override;
  // Clears the small pieces and plays on.
  void Revive() override;
  void Again() override;
  void CleanGlobule();
  void BaceHome() override;
  void CutBall(bool isSmokeBall) override;
  // A ball look is worn by ball-mode pieces only: box modes keep their boxes.
  void WearLook(Look look, std::string_view name) override;
  bool IsPaused() const override { return isPause; }
  int Level() const override { return PlayLevel(); }
  int Score() const override;
  void CutBg(std::string_view name);
  void CutAllMesh(std::string_view name);
  void Unlock(Cube* cube);
  void NextLevel(int level);
  void ShakeUp();
  void IsMaxLevel(int level);
  void AddBatter();
  void PassBarrier();
  void TestPass();
  void TestFailure();
  bool FailureDetection2();

  // The stage for every mode (PlayStage). Nothing (nullptr / empty text) for a level beyond the built
  // lists or below 1.
  void SetStage(GameType mode) override;
  float GetSize(int levelNum, bool isBestLevel = false) const;
  engine::Sprite* GetSprite(int level);
  engine::Texture* GetTexture(int level) override;
  engine::Color GetColor(int level) const override;
  std::string GetTargetText(int level) override;
  void PlaySoundEffect(SoundType type) override;
  void PlaySoundEffect(int type) { PlaySoundEffect(static_cast<SoundType>(type)); }
  void Vibrate() override;
  void MoveCamera(engine::Vec3 position, bool isImmediately) override;
  void LeaveStage() override { BaceHome(); }
  void SetMusic(bool on) override;
  bool CountExitIsSecond() override;
  void ResumeDropCount() override { canDown = true; }

  // The field record of the running mode.
  void SaveCubeInfo();
  void ReadCubeInfo();

  // Level of the next piece, by the current play level's goal; never below 1.
  int GetLevel();
  void CreateBall();
  Cube* CreateCube(int level, bool isAnim);
  void NextScene();

  // The field's rules and their state; Cube asks them at every merge.
  FieldModel& Model() { return model; }
  // The running mode's record as the model reads it.
  FieldModel::Record ModelRecord() const;
  // A merge or smoke ball that lands while a loss freezes the field waits here for the revive.
  void HoldArrival(Cube* piece);
  // A screen a merge opens (the goal packet, the new dividend ball) waits while another owns the front
  // or a loss freezes the field.
  void ShowInTurn(void (*show)());
  // A merge has landed: the field is saved so that a restart does not count it again.
  void MergeLanded();

  void Start() override;
  void Update() override;

 protected:
  void SingletonAwake() override;
  void OnDestroy() override;

 private:
  SceneObjItem* CreationScene();
  void UpdateMap();
  void MoveScene();
  void StartLevel();
  void CleanLeakBall();
  void RemoveBalls();
  void UpdateCombo();
  void UpdateInput();
  void Release();
  engine::Routine NextBall();
  int PlayLevel() const;
  int BestLevel() const;
  int GoalLevel() const;
  void DropMaps();
  // The screens this controller opens.
  void ShowProps();
  void ShowColorTip();
  void ShowUpgradeReward();
  void ShowOverPanel();
  void ShowColorPanel();
  void ShowHome();

  void ResumeArrivals();
  void MergeTouchingPairs();
  void ShowWaitingScreen();

  PieceLooks looks;
  FieldSounds sounds;
  FieldModel model;
  std::vector<engine::Ref<Cube>> heldArrivals;
  std::vector<void (*)()> waitingScreens;
  bool routineStarted = false;
};

}  // namespace game
