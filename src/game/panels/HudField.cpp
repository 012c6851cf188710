/*
 * Forwards the screens' requests to the controller that handles them. The field controller's
 * gameType is the shared state: SetMode writes it, and restart, revive and ball looks branch on
 * it. Classic has a separate controller for restart and revive, while the bounce calls go straight
 * to theirs without looking at gameType. Callers set the mode before starting it.
 */
#include "game/panels/HudField.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/data/GameData.h"
#include "game/shell/SingletonRegistry.h"
#include "game/shell/UIManager.h"

#include "game/modes/bounce/BounceBattleManager.h"
#include "game/modes/bounce/BounceBoard.h"
#include "game/modes/classic/ClassicBattleManager.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/HBPanel.h"
#include "game/panels/HBRainBtn.h"

namespace game {

namespace {

[[maybe_unused]] void Missing(const char* what) { engine::Log::Warn(std::string("没有运行的") + what); }

}  // namespace

// Reads the stored mode, which is the last one set and does not prove that a game is in progress.
GameType HudField::RunningMode() {
  return BattleManager::Instance()->gameType;
}

void HudField::SetMode(GameType mode) { BattleManager::Instance()->gameType = mode; }

void HudField::StartMode() { BattleManager::Instance()->StartGame(); }

void HudField::BackHome() { BattleManager::Instance()->BaceHome(); }

std::string HudField::TargetText(int level) { return BattleManager::Instance()->GetTargetText(level); }

void HudField::SetMusic(bool on) {
  if (engine::AudioSource* music = BattleManager::Instance()->audioBG.Get()) music->SetEnabled(on);
}

bool HudField::IsPaused() {
  return BattleManager::Instance()->isPause;
}

void HudField::Pause() {
  BattleManager::Instance()->PauseGame();
}

void HudField::Continue() {
  BattleManager::Instance()->ContinueGame();
}

// Only classic restarts through its own controller; every other stored mode falls through to the
// field's.
void HudField::Again() {
  if (RunningMode() == GameType::Classic) {
    ClassicBattleManager::Instance()->Again();
    return;
  }
  BattleManager::Instance()->Again();
}

// Classic only clears its pieces here, while the field is also told to continue. The end-of-level
// screen sends its own Continue one frame after closing, in either case.
void HudField::Revive() {
  if (RunningMode() == GameType::Classic) {
    ClassicBattleManager::Instance()->CleanGlobule();
    return;
  }
  BattleManager::Instance()->CleanGlobule();
  BattleManager::Instance()->ContinueGame();
}

void HudField::WearSkin(const std::string& texturesName) {
  // HasInstance is asked first, so that a look chosen with no field present never reaches
  // Instance().
  if (BattleManager::HasInstance()) BattleManager::Instance()->CutBg(texturesName);
}

void HudField::WearBallLook(const std::string& prefabName) {
  if (!BattleManager::HasInstance()) return;
  BattleManager* field = BattleManager::Instance();
  // The mode is tested when the look is applied, so a ball look chosen in a box mode is not put on
  // the pieces there.
  if (field->gameType == GameType::Ball) field->CutAllMesh(prefabName);
}

void HudField::CutBall(bool isSmokeBall) {
  BattleManager::Instance()->CutBall(isSmokeBall);
}

bool HudField::CountExitIsSecond() {
  // A reference, so the count lives on in the controller between calls. From 0, the first call
  // makes it 1 and returns false; the second makes it 2, resets it to 0 and returns true.
  int& closeTimes = BattleManager::Instance()->closeTimes;
  closeTimes += 1;
  if (closeTimes < 2) return false;
  closeTimes = 0;
  return true;
}

void HudField::ResumeDropCount() {
  BattleManager::Instance()->canDown = true;
}

bool HudField::ShowRedPacket(const std::string& point, const std::string& doublePoint, bool needOpen, bool isDouble,
                             bool isIns, const std::string& chapin, std::function<void()> action) {
  // On false the action has not run and will not, so a caller that depends on it must go on by
  // itself. The last two arguments of Show are fixed here and cannot be chosen by the caller.
  HBPanel* hb = UIManager::Instance()->hBPanel;
  if (!hb) return false;
  hb->Show(point, doublePoint, needOpen, isDouble, isIns, chapin, std::move(action), nullptr, 0);
  return true;
}

void HudField::StopRainCooldown(engine::Transform& hud) {
  // The button is looked up under the given HUD on each call; if the child or its component is
  // absent, nothing changes.
  if (engine::Transform* rain = hud.Find("HBRainBtn")) {
    if (auto* btn = rain->gameObject().GetComponent<HBRainBtn>()) btn->begin = false;
  }
}

// ---- the bounce mode ----

bool HudField::BounceIsPaused() { return BounceBattleManager::Instance()->isPause; }

void HudField::BouncePause() { BounceBattleManager::Instance()->PauseGame(); }

void HudField::BounceContinue() { BounceBattleManager::Instance()->ContinueGame(); }

void HudField::BounceRevive() { BounceBattleManager::Instance()->Revive(); }

void HudField::BounceAgain() { BounceBattleManager::Instance()->Again(); }

void HudField::BounceBackHome() { BounceBattleManager::Instance()->BaceHome(); }

void HudField::BounceCutBall(bool isSmokeBall) { BounceBattleManager::Instance()->CutBall(isSmokeBall); }

// Mind the similar names: CutQiuSkin changes the balls, CutSkin below changes the board's pattern,
// and CutBoard swaps the board itself by prefab name.
void HudField::BounceWearBallSkin(const std::string& texturesName) {
  BounceBattleManager::Instance()->CutQiuSkin(texturesName);
}

void HudField::BounceWearPattern(const std::string& texturesName) {
  BounceBattleManager::Instance()->CutSkin(texturesName);
}

void HudField::BounceWearBoard(const std::string& prefabName) { BounceBattleManager::Instance()->CutBoard(prefabName); }

engine::TextMesh* HudField::BounceCountText() {
  // The board is fetched anew on each call, so callers get the text of the board now in place and
  // must allow for nullptr.
  BounceBoard* board = BounceBattleManager::Instance()->bounceBoard.Get();
  return board ? board->count : nullptr;
}

// Both sounds go through the field controller, whichever mode's screen asks for them.
void HudField::PlayFailedSound() { BattleManager::Instance()->PlaySoundEffect(SoundType::Failed); }

void HudField::PlayUpgradeSound() { BattleManager::Instance()->PlaySoundEffect(SoundType::Upgrade); }

}  // namespace game
