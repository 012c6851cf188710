/*
 * Turns game requests into host calls by method name and host reports back into callbacks. A
 * request stores its callbacks in the slots first and then calls the host; the answer enters
 * through OnHostMessage, which picks the report method, and RunSlot empties the slot and runs what
 * it held. Message ads differ, as their callback stays stored for further reports. The quoted
 * method names are the contract with the host and need not match the C++ names.
 */
#include "game/platform/android/AndroidControl.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/platform/android/GuardedCall.h"
#include "game/platform/android/HostBridge.h"

namespace game {

void AndroidControl::CallWithPlacement(std::string_view method, const std::string& id) {
  if (id.empty()) {
    HostBridge::Call(method);
  } else {
    HostBridge::Call(method, {HostArg(id)});
  }
}

void AndroidControl::RunSlot(Callback& slot, std::string_view name) {
  // Out of the slot first: the callback may ask for a new video, whose callback must stay stored.
  Callback cb = std::move(slot);
  // A moved-from std::function is not guaranteed to be empty, so the slot is cleared explicitly; a
  // repeated report then finds nothing to run.
  slot = nullptr;
  GuardedCall(name, cb);
}

void AndroidControl::ShowRwAd(const std::string& id, Callback complete, Callback close, Callback fail) {
  // The slots are filled before the call because a host off the phone answers while the call is
  // still running. A null argument also clears what an earlier request left behind.
  AdCompleteCallback = std::move(complete);
  AdCloseCallback = std::move(close);
  AdErrorCallback = std::move(fail);
  CallWithPlacement("showRwAd", id);
  if (!HostBridge::IsPhone()) {
    // Off the phone the video has ended during the call; nothing is left waiting for an answer.
    AdCompleteCallback = nullptr;
    AdCloseCallback = nullptr;
    AdErrorCallback = nullptr;
  }
}

void AndroidControl::ShowIntAd(const std::string& id) { CallWithPlacement("showIntAd", id); }

void AndroidControl::ShowMessageAdWithDP(const std::string& id, Callback callback, int x, int y) {
  // Stored before the call for the same reason as in ShowRwAd: the answer may come during it.
  AdMessageCallBack = std::move(callback);
  HostBridge::Call("showMessageAdWithDP", {HostArg(id), HostArg(int32_t{x}), HostArg(int32_t{y})});
}

void AndroidControl::HideMessageAd() { HostBridge::Call("hideMessageAd"); }
void AndroidControl::ShowBanner() { HostBridge::Call("showBanner"); }
void AndroidControl::CloseBanner() { HostBridge::Call("HideBanner"); }
void AndroidControl::ShowSplash() { HostBridge::Call("showSplash"); }
void AndroidControl::MoNiKiaping() { HostBridge::Call("MoNiChapin"); }
void AndroidControl::RemindTomorrow() { HostBridge::Call("addCalendar"); }
void AndroidControl::SendEvent(const std::string& id) { HostBridge::Call("umengOnEvent", {HostArg(id)}); }
void AndroidControl::SendEvent(const std::string& id, const std::string& value) {
  HostBridge::Call("umengOnEvent", {HostArg(id), HostArg(value)});
}
void AndroidControl::Vibrate() { HostBridge::Call("vibrate"); }

void AndroidControl::GetServerMessage(const std::string& poisitonName, Callback succ, Callback fail) {
  AdSetServerMessageback = std::move(succ);
  AdSetServerMessagebackError = std::move(fail);
  HostBridge::Call("GetExtraParams", {HostArg(poisitonName)});
}

void AndroidControl::CompleteCallback() {
  engine::Log::Info("AndroidControl call succ");
  RunSlot(AdCompleteCallback, "CompleteCallback");
}

void AndroidControl::SkipCallback() {
  engine::Log::Info("AndroidControl call Fail");
  RunSlot(AdSkipCallback, "SkipCallback");
}

void AndroidControl::CloseCallback() { RunSlot(AdCloseCallback, "CloseCallback"); }

void AndroidControl::ErrorCallback() {
  engine::Log::Info("AndroidControl call Fail");
  RunSlot(AdErrorCallback, "ErrorCallback");
}

void AndroidControl::MessageCallBack() {
  // Running a copy keeps the function alive even if it replaces the slot by asking for another
  // message ad.
  Callback cb = AdMessageCallBack;  // stays stored: the message ad may report again
  GuardedCall("MessageCallBack", cb);
}

void AndroidControl::ADMessageCallBack() {
  Callback cb = AdMessageCallBack;
  GuardedCall("ADMessageCallBack", cb);
}

// A text means success and an empty one means failure. Only the slot that matches is run and
// emptied; a text that arrives with no success callback stored is dropped.
void AndroidControl::GerExcString(std::string_view message) {
  engine::Log::Info(std::string(message) + "??????" + (AdSetServerMessageback ? "callback" : "null"));
  if (!message.empty()) {
    if (AdSetServerMessageback) {
      // The success callback reads serverMessage while it runs.
      serverMessage = std::string(message);
      RunSlot(AdSetServerMessageback, "GerExcString");
    }
  } else {
    engine::Log::Info("没有取到数据 执行弹广告");
    RunSlot(AdSetServerMessagebackError, "GerExcString");
    engine::Log::Info("没有取到数据 执行结束");
  }
  // The text lives only as long as the callback runs, so a callback that needs it later must copy
  // it.
  serverMessage.clear();
}

// Names are compared exactly, including case, and arg is used only by GerExcString. True means the
// name was recognised, even if no callback was waiting.
bool AndroidControl::OnHostMessage(std::string_view method, std::string_view arg) {
  if (method == "CompleteCallback") {
    CompleteCallback();
  } else if (method == "SkipCallback") {
    SkipCallback();
  } else if (method == "CloseCallback") {
    CloseCallback();
  } else if (method == "ErrorCallback") {
    ErrorCallback();
  } else if (method == "MessageCallBack") {
    MessageCallBack();
  } else if (method == "ADMessageCallBack") {
    ADMessageCallBack();
  } else if (method == "GerExcString") {
    GerExcString(arg);
  } else {
    engine::Log::Warn("AndroidControl has no report " + std::string(method));
    return false;
  }
  return true;
}

}  // namespace game
