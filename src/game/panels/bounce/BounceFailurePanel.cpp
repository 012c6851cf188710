#include "game/panels/bounce/BounceFailurePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/play/PlayModes.h"
#include "game/play/PlayMode.h"
#include "game/play/PlayStage.h"
#include "game/platform/android/AdControl.h"
#include "game/shell/SetShown.h"

namespace game {

void BounceFailurePanel::Start() {
  if (revive) revive->onClick.AddListener([this] { Revive(); });
  if (close) close->onClick.AddListener([this] { Close(); });
}

void BounceFailurePanel::Show() {
  BasePanel::Show();
  AdControl::Instance().ShowMessageAdWithDP("msg", nullptr, -1, 450);
  SetShown(close, false);
  const unsigned shown = ++shownCount;
  Invoke(
      [this, shown] {
        if (shown == shownCount && IsOpen()) SetShown(close, true);
      },
      2.0f);
  PlayModes::Stage().PlaySoundEffect(SoundType::Failed);
  isFailure = true;
  AdControl::Instance().ShowIntAd("level_fail");
}

void BounceFailurePanel::Revive() {
  AdControl::Instance().ShowRwAd("level_fail_video", [self = engine::Ref<BounceFailurePanel>(this)] {
    if (BounceFailurePanel* p = self.Get()) p->ReviveSucceed();
  });
}

void BounceFailurePanel::ReviveSucceed() {
  // Only the failure this panel shows can be revived, once.
  if (!isFailure) return;
  isFailure = false;
  BasePanel::Close();
  PlayModes::For(GameType::Bounce)->Revive();
}

void BounceFailurePanel::Close() {
  if (!isFailure) {
    BasePanel::Close();
    return;
  }
  AdControl::Instance().HideMessageAd();
  isFailure = false;
  BasePanel::Close();
  PlayModes::For(GameType::Bounce)->Again();
}

}  // namespace game
