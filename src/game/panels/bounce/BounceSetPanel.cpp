#include "game/panels/bounce/BounceSetPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/modes/bounce/BounceBattleManager.h"
#include "game/modes/field/BattleManager.h"
#include "game/panels/SetShown.h"
#include "game/platform/android/AdControl.h"

namespace game {

void BounceSetPanel::Start() {
  if (play) play->onClick.AddListener([this] { Continue(); });
  if (reset) reset->onClick.AddListener([this] { ResetGame(); });
  for (engine::Button* b : {music, music_close}) {
    if (b) b->onClick.AddListener([this] { Music(); });
  }
  for (engine::Button* b : {vibrate, vibrate_close}) {
    if (b) b->onClick.AddListener([this] { Vibrate(); });
  }
}

void BounceSetPanel::Show() {
  BasePanel::Show();
  UpdateUI();
}

void BounceSetPanel::UpdateUI() {
  const PlayerInfo& p = GameData::Instance().PlayerInfo();
  SetShown(vibrate, p.IsShake);
  SetShown(vibrate_close, !p.IsShake);
  SetShown(music, p.IsMucis);
  SetShown(music_close, !p.IsMucis);
}

void BounceSetPanel::Continue() {
  Close();
  BounceBattleManager::Instance()->ContinueGame();
}

void BounceSetPanel::ResetGame() {
  AdControl::Instance().ShowIntAd("restart_game");
  Close();
  BounceBattleManager::Instance()->Again();
}

void BounceSetPanel::Music() {
  const bool on = !GameData::Instance().PlayerInfo().IsMucis;
  if (engine::AudioSource* bg = BattleManager::Instance()->audioBG.Get()) bg->SetEnabled(on);
  GameData::Instance().SetMusic(on);
  UpdateUI();
}

void BounceSetPanel::Vibrate() {
  GameData::Instance().SetVibrate(!GameData::Instance().PlayerInfo().IsShake);
  UpdateUI();
}

}  // namespace game
