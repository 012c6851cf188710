#include "game/panels/OverPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/platform/android/AdControl.h"
#include "game/panels/SetShown.h"
#include "game/platform/sdk/QzAds.h"

namespace game {

namespace {

constexpr int kVictoryGold = 50;
constexpr int kVideoGold = 250;

}  // namespace

void OverPanel::Start() {
  if (bg) bg->onClick.AddListener([this] { Click(); });
  if (adBtn) adBtn->onClick.AddListener([this] { PlayAD(); });
  if (giveUp) giveUp->onClick.AddListener([this] { GiveUp(); });
  if (twoGet) twoGet->onClick.AddListener([this] { TwoGet(); });
}

void OverPanel::Show(bool victoryShown, bool winShown) {
  isVictory = victoryShown;
  isWin = winShown;
  if (bg) bg->interactable = false;
  SetShown(adBtn, false);
  SetShown(giveUp, false);
  SetShown(hint, false);
  if (isVictory && isWin) {
    SetShown(win, true);
    SetShown(victory, false);
  } else if (isVictory) {
    SetShown(win, false);
    SetShown(victory, true);
    GameData::Instance().AddGold(kVictoryGold);
    SetShown(twoGet, true);
    if (gold) gold->text = std::to_string(kVictoryGold);
    AdControl::Instance().ShowIntAd("level_win");
  }
  if (isVictory) {
    SetShown(failure, false);
  } else {
    SetShown(win, false);
    SetShown(victory, false);
    SetShown(failure, true);
    const bool classic = PlayModes::RunningType() == GameType::Classic;
    SetShown(fieldFailure, !classic);
    SetShown(classicFailure, classic);
    AdControl::Instance().ShowIntAd("level_fail");
  }
  BasePanel::Show();
  // Nothing on the screen takes a tap for its first 2 s.
  Invoke([this] { End(); }, 2.0f);
}

void OverPanel::End() {
  // After a failure the background stays untappable, so the player has to choose between the video
  // and giving up.
  if (isVictory) {
    SetShown(hint, true);
    if (bg) bg->interactable = true;
  } else {
    SetShown(adBtn, true);
    SetShown(giveUp, true);
  }
}

void OverPanel::Click() {
  if (isWin) {
    PlayModes::Running().Again();
    engine::Log::Info("IsWin");
  }
  Close();
}

void OverPanel::PlayAD() {
  AdControl::Instance().ShowRwAd("level_fail_video", [this] {
    PlayModes::Running().Revive();
    Close();
  });
}

void OverPanel::GiveUp() {
  PlayModes::Running().Again();
  Close();
}

void OverPanel::TwoGet() {
  AdControl::Instance().ShowRwAd("gem_video", [this] {
    GameData::Instance().AddGold(kVideoGold);
    // Only the video's 250 is added, since Show already paid the 50; the text gives the sum, 300.
    // The button is then hidden so the reward is not offered again.
    if (gold) gold->text = std::to_string(kVictoryGold + kVideoGold);
    SetShown(twoGet, false);
  });
}

void OverPanel::Close() {
  BasePanel::Close();
  AdControl::Instance().HideMessageAd();
  StartRoutine(ContinueNextFrame());
}

engine::Routine OverPanel::ContinueNextFrame() {
  co_await engine::NextFrame{};
  PlayModes::Running().ContinueGame();
}

void OverPanel::UpdateADBtn() {
  IsAdReady("jxyy_yxxf", [this] { SetShown(adBtn, true); }, [this] { SetShown(adBtn, false); });
}

void OverPanel::IsAdReady(const std::string& adName, const std::function<void()>& trueAction,
                          const std::function<void()>& falseAction) {
  // Binds to one of the two arguments without copying it. An empty function is skipped, because
  // calling one would throw.
  const std::function<void()>& action = qzgame::QzAds::isAdReady(adName) ? trueAction : falseAction;
  if (action) action();
}

}  // namespace game
