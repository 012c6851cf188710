#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/shell/ControlsBase.h"

namespace game {

// The bridge to the host activity: it makes the calls and keeps the callbacks waiting for the
// host's answer. Each slot holds one callback; a new request overwrites the slots it uses, since the
// host's reports carry no request id.
class AndroidControl : public ControlsBase<AndroidControl> {
 public:
  using Callback = std::function<void()>;

  Callback AdMessageCallBack;
  bool m_IsInit = false;
  std::string serverMessage;
  Callback AdCompleteCallback;
  Callback AdSkipCallback;
  Callback AdCloseCallback;
  Callback AdErrorCallback;
  Callback AdSetServerMessageback;
  Callback AdSetServerMessagebackError;

  void Init() { m_IsInit = true; }

  // Requests.
  void ShowRwAd(const std::string& id, Callback complete, Callback close, Callback fail);
  void ShowIntAd(const std::string& id);
  void ShowMessageAdWithDP(const std::string& id, Callback callback, int x, int y);
  void HideMessageAd();
  void ShowBanner();
  void CloseBanner();
  void ShowSplash();
  void MoNiKiaping();
  void RemindTomorrow();
  void SendEvent(const std::string& id);
  void SendEvent(const std::string& id, const std::string& value);
  void Vibrate();
  void GetServerMessage(const std::string& poisitonName, Callback succ, Callback fail);

  // The host's reports.
  void CompleteCallback();
  void SkipCallback();
  void CloseCallback();
  void ErrorCallback();
  void MessageCallBack();
  void ADMessageCallBack();
  void GerExcString(std::string_view message);

  // A report by name, as the host sends it; false for a name the bridge does not answer.
  bool OnHostMessage(std::string_view method, std::string_view arg);

 private:
  // An empty placement is sent as a call with no arguments.
  static void CallWithPlacement(std::string_view method, const std::string& id);
  static void RunSlot(Callback& slot, std::string_view name);
};

}  // namespace game
