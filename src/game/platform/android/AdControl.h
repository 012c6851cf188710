#pragma once

#include <string>

#include "game/platform/android/AndroidControl.h"
#include "game/shell/ControlsBase.h"

namespace game {

// The facade every screen calls for ads, statistics events and vibration.
class AdControl : public ControlsBase<AdControl> {
 public:
  using Callback = AndroidControl::Callback;

  // The reward is granted only by complete.
  void ShowRwAd(const std::string& id, Callback complete, Callback close = nullptr, Callback fail = nullptr);
  // An interstitial reports no outcome: succ and fail are never run.
  void ShowIntAd(const std::string& id, Callback succ = nullptr, Callback fail = nullptr);
  void ShowMessageAdWithDP(const std::string& id, Callback callback, int x, int y);
  void HideMessageAd();
  void ShowBanner();
  void CloseBanner();
  void ShowSplash();
  void MoNiKiaping();
  void RemindTomorrow();
  void SendEvent(const std::string& id);
  void SendEvent(const std::string& id, const std::string& value);
  // The host vibrates for its own length of time; time is not passed on.
  void Vibrate(float time = 0);
  void GetServerMessage(const std::string& poisitonName, Callback succ, Callback fail);
};

}  // namespace game
