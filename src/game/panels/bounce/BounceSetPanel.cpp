#include "game/panels/bounce/BounceSetPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/GameData.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/play/PlayStage.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/SetShown.h"

namespace game {

void BounceSetPanel::Start() {
  if (play) play->onClick.AddListener([this] { Continue(); });
  if (reset) reset->onClick.AddListener([this] { ResetGame(); });
  // Both twins share one handler, since it flips the stored flag whichever of them was pressed.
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
  PlayModes::For(GameType::Bounce)->ContinueGame();
}

void BounceSetPanel::ResetGame() {
  AdControl::Instance().ShowIntAd("restart_game");
  Close();
  PlayModes::For(GameType::Bounce)->Again();
}

void BounceSetPanel::Music() {
  const bool on = !GameData::Instance().PlayerInfo().IsMucis;
  PlayModes::Stage().SetMusic(on);
  GameData::Instance().SetMusic(on);
  UpdateUI();
}

void BounceSetPanel::Vibrate() {
  GameData::Instance().SetVibrate(!GameData::Instance().PlayerInfo().IsShake);
  UpdateUI();
}

}  // namespace game
