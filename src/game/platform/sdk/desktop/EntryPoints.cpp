// The C entry points of the desktop stand-in library.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "game/platform/sdk/NativeAbi.h"
#include "game/platform/sdk/desktop/DesktopLibrary.h"

// C linkage keeps the names unmangled and default visibility keeps them exported, so that they can
// be found by the plain strings the game looks up.
#define QZ_EXPORT extern "C" __attribute__((visibility("default")))

using qzgame_desktop::DesktopLibrary;

namespace {

// These priorities go unchanged to the log function; when none is set, the stderr fallback drops
// them.
constexpr int32_t kLog = 0;
constexpr int32_t kInfo = 2;
constexpr int32_t kError = 5;
// Lines of the crash service carry this mark, so the game's crash capture never reports them back.
const std::string kCrashMark = "[BuglyAgent] <Log> ";

// Building a std::string from a null pointer is undefined, so null becomes empty text here, and
// the entry points can pass their arguments on unchecked.
std::string Str(const char* s) { return s ? s : ""; }

void Log(int32_t priority, const std::string& text) { DesktopLibrary::Get().WriteLog(priority, text); }

// Copies at most size - 1 bytes and then writes the NUL: "abcdef" into a buffer of 4 leaves "abc".
// A null buffer or a size of zero or less is left alone, which also keeps the subtraction from
// wrapping around.
void WriteText(char* buf, int32_t size, const std::string& text) {
  if (!buf || size <= 0) return;
  const size_t n = std::min(text.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buf, text.data(), n);
  buf[n] = '\0';
}

}  // namespace

// ---- loader
QZ_EXPORT void Qzgame_Desktop_setLogFunc(QzLogFunc fn) { DesktopLibrary::Get().SetLogFunc(fn); }
// Only logs. The worker thread belongs to the DesktopLibrary object and starts with the first call
// of its Get, whichever entry point makes it.
QZ_EXPORT void Qzgame_SdkLoader_init() { Log(kInfo, "qzgame: desktop library started"); }
// Work that was queued before this call is announced as soon as the function is set.
QZ_EXPORT void Qzgame_SdkLoader_setRequestAppThreadFunc(QzVoidFunc fn) { DesktopLibrary::Get().SetRequestFunc(fn); }
// Runs the queued work on the calling thread, so the caller decides where the callbacks of ads,
// splash screen and exit question run.
QZ_EXPORT void Qzgame_SdkLoader_dispatchAppThread() { DesktopLibrary::Get().DispatchAppThread(); }
QZ_EXPORT void Qzgame_SdkLoader_addSearchPath(const char*) {}

// ---- ads: none on the desktop unless QZGAME_ADS_READY names the placement
QZ_EXPORT int32_t Qzgame_Ads_isAdReady(const char* pos) { return DesktopLibrary::Get().IsAdReady(Str(pos)) ? 1 : 0; }
// The second argument has no influence; readiness depends on the placement alone.
QZ_EXPORT int32_t Qzgame_Ads_isAdReady2(const char* pos, const char*) { return Qzgame_Ads_isAdReady(pos); }
// This form has no callbacks, so the request leaves nothing but a log line.
QZ_EXPORT void Qzgame_Ads_openAd(const char* pos) { Log(kLog, "qzgame: openAd " + Str(pos)); }
// Readiness is read once, so the log line, the result and the close report agree even if the
// environment changes in between. The callbacks run later from the queue, so everything is
// captured by value, and key goes back unchanged for the caller to match its request. With
// QZGAME_ADS_READY set to "reward,banner", opening "reward" gives onResult(1, key) and then
// onClose(1, key), while "video" gives only onResult(0, key).
QZ_EXPORT void Qzgame_Ads_openAd_with_key(const char* pos, QzKeyedFunc onResult, QzKeyedFunc onClose, int32_t key) {
  const bool shown = Qzgame_Ads_isAdReady(pos) != 0;
  Log(kLog, "qzgame: openAd " + Str(pos) + (shown ? " shown" : " not available"));
  DesktopLibrary::Get().PostToAppThread([onResult, onClose, key, shown] {
    if (onResult) onResult(shown ? 1 : 0, key);
    // An ad that was shown is watched to its end at once.
    if (shown && onClose) onClose(1, key);
  });
}
QZ_EXPORT void Qzgame_Ads_closeAd(const char*) {}
QZ_EXPORT void Qzgame_Ads_closeAllBannerAd() {}
QZ_EXPORT void Qzgame_Ads_loadNativeAdData(const char*, int32_t) {}
QZ_EXPORT int32_t Qzgame_Ads_getLoadedNativeAdDataCount(const char*) { return 0; }
// Answers -1 for every placement, in line with the loaded count of 0 above.
QZ_EXPORT int32_t Qzgame_Ads_fetchNativeAdData(const char*) { return -1; }
// Writing empty text still sets the terminator, so the caller reads an empty string and not old
// buffer contents.
QZ_EXPORT void Qzgame_Ads_getNativeAdDataValue(int32_t, const char*, char* buf, int32_t size) { WriteText(buf, size, ""); }
QZ_EXPORT void Qzgame_Ads_nativeAdDataOnExposured(int32_t, const char*) {}
QZ_EXPORT void Qzgame_Ads_nativeAdDataOnClicked(int32_t, const char*) {}
QZ_EXPORT void Qzgame_Ads_destroyNativeAdData(int32_t) {}

// ---- analytics: written to the log
QZ_EXPORT void Qzgame_Analytics_profileSignIn(const char* uid) { Log(kLog, "qzgame: signIn " + Str(uid)); }
QZ_EXPORT void Qzgame_Analytics_profileSignIn2(const char* provider, const char* uid) {
  Log(kLog, "qzgame: signIn " + Str(provider) + " " + Str(uid));
}
QZ_EXPORT void Qzgame_Analytics_profileSignOff() { Log(kLog, "qzgame: signOff"); }
QZ_EXPORT void Qzgame_Analytics_setPlayerLevel(int32_t level) { Log(kLog, "qzgame: level " + std::to_string(level)); }
// std::to_string writes a double with six decimals, so a coin value of 2.5 appears as 2.500000.
QZ_EXPORT void Qzgame_Analytics_pay(int32_t money, double coin, const char* payType) {
  Log(kLog, "qzgame: pay " + std::to_string(money) + " " + std::to_string(coin) + " " + Str(payType));
}
// For example 6, "gem", 10, 0.5 and "card" are logged as "pay 6 gem x10 0.500000 card".
QZ_EXPORT void Qzgame_Analytics_pay2(int32_t money, const char* item, int32_t number, double price, const char* payType) {
  Log(kLog, "qzgame: pay " + std::to_string(money) + " " + Str(item) + " x" + std::to_string(number) + " " +
                std::to_string(price) + " " + Str(payType));
}
QZ_EXPORT void Qzgame_Analytics_buy(const char* item, int32_t number, double price) {
  Log(kLog, "qzgame: buy " + Str(item) + " x" + std::to_string(number) + " " + std::to_string(price));
}
QZ_EXPORT void Qzgame_Analytics_use(const char* item, int32_t number, double price) {
  Log(kLog, "qzgame: use " + Str(item) + " x" + std::to_string(number) + " " + std::to_string(price));
}
QZ_EXPORT void Qzgame_Analytics_bonus(double coin, int32_t trigger) {
  Log(kLog, "qzgame: bonus " + std::to_string(coin) + " " + std::to_string(trigger));
}
QZ_EXPORT void Qzgame_Analytics_bonus2(const char* item, int32_t number, double price, int32_t trigger) {
  Log(kLog, "qzgame: bonus " + Str(item) + " x" + std::to_string(number) + " " + std::to_string(price) + " " +
                std::to_string(trigger));
}
QZ_EXPORT void Qzgame_Analytics_startLevel(const char* level) { Log(kLog, "qzgame: startLevel " + Str(level)); }
QZ_EXPORT void Qzgame_Analytics_finishLevel(const char* level, const char* score) {
  Log(kLog, "qzgame: finishLevel " + Str(level) + " " + Str(score));
}
QZ_EXPORT void Qzgame_Analytics_failLevel(const char* level, const char* score) {
  Log(kLog, "qzgame: failLevel " + Str(level) + " " + Str(score));
}
QZ_EXPORT void Qzgame_Analytics_event(const char* id) { Log(kLog, "qzgame: event " + Str(id)); }
QZ_EXPORT void Qzgame_Analytics_event2(const char* id, const char* label) {
  Log(kLog, "qzgame: event " + Str(id) + " " + Str(label));
}
// The map is read by its id and not released, so the caller still has to clean it up. The pairs
// come out in key order: b=2 and a=1 give "{a=1, b=2}". An unknown or released id gives "{}".
QZ_EXPORT void Qzgame_Analytics_event3(const char* id, int32_t map) {
  Log(kLog, "qzgame: event " + Str(id) + " {" + DesktopLibrary::Get().MapText(map) + "}");
}
// The same as event3, with the duration added after the braces as a bare number.
QZ_EXPORT void Qzgame_Analytics_event4(const char* id, int32_t map, int32_t duration) {
  Log(kLog, "qzgame: event " + Str(id) + " {" + DesktopLibrary::Get().MapText(map) + "} " + std::to_string(duration));
}

// ---- string map
QZ_EXPORT int32_t qzgame_cmap_init_str_str() { return DesktopLibrary::Get().NewMap(); }
// Setting a key twice keeps the later value, and a value for an unknown id is dropped. Null keys
// and values are stored as empty text.
QZ_EXPORT void qzgame_cmap_setValue_str_str(int32_t map, const char* key, const char* value) {
  DesktopLibrary::Get().SetMapValue(map, Str(key), Str(value));
}
// Releasing an unknown id, or the same id twice, does nothing.
QZ_EXPORT void qzgame_cmap_cleanup(int32_t map) { DesktopLibrary::Get().ReleaseMap(map); }

// ---- crash service: its lines and reports go to the game's log
QZ_EXPORT void Qzgame_QzCrash_printLog(int32_t priority, const char* text) { Log(priority, kCrashMark + Str(text)); }
QZ_EXPORT void Qzgame_QzCrash_setUserSceneTag(const char* tag) { Log(kLog, kCrashMark + "scene tag " + Str(tag)); }
// The whole report goes out in a single log call, with the trace on the lines below its head.
// quitProgram only adds a closing note to the text.
QZ_EXPORT void Qzgame_QzCrash_reportException2(int32_t category, const char* type, const char* msg, const char* trace,
                                               int32_t quitProgram) {
  Log(kError, kCrashMark + "crash report (category " + std::to_string(category) + "): " + Str(type) + ": " + Str(msg) +
                  "\n" + Str(trace) + (quitProgram ? "\n(the desktop library does not quit the game)" : ""));
}
// Passes 0 for quitProgram, so the report carries no note about quitting.
QZ_EXPORT void Qzgame_QzCrash_reportException(int32_t category, const char* type, const char* msg, const char* trace) {
  Qzgame_QzCrash_reportException2(category, type, msg, trace, 0);
}

// ---- game services
QZ_EXPORT void Qzgame_Games_getSafeInsets(float* left, float* top, float* right, float* bottom) {
  for (float* f : {left, top, right, bottom}) {
    if (f) *f = 0;
  }
}
// No splash screen on the desktop: it has finished as soon as someone asks.
QZ_EXPORT void Qzgame_Games_onSplashScreenFinish(QzVoidFunc fn) {
  DesktopLibrary::Get().PostToAppThread([fn] {
    if (fn) fn();
  });
}
// The desktop has no app lifecycle or music focus of its own to report.
QZ_EXPORT void Qzgame_Games_setOnBecameForegroundListener(QzVoidFunc) {}
QZ_EXPORT void Qzgame_Games_setOnBecameBackgroundListener(QzVoidFunc) {}
QZ_EXPORT void Qzgame_Games_setOnAwakenListener(QzVoidFunc) {}
QZ_EXPORT void Qzgame_Games_onPauseMusic(QzVoidFunc) {}
QZ_EXPORT void Qzgame_Games_onResumeMusic(QzVoidFunc) {}
// No native exit dialog: the answer is "stay", so the game's own question decides.
QZ_EXPORT void Qzgame_Games_openExitGame(QzBoolFunc fn) {
  DesktopLibrary::Get().PostToAppThread([fn] {
    if (fn) fn(0);
  });
}
// The toast appears only as a log line, at info priority.
QZ_EXPORT void Qzgame_Games_showToast(const char* text) { Log(kInfo, "Toast: " + Str(text)); }
QZ_EXPORT int32_t Qzgame_Games_isExitGame() { return 0; }
// Answers 0 for every text, so no word is reported as bad on the desktop.
QZ_EXPORT int32_t Qzgame_Games_isBadWord(const char*) { return 0; }
QZ_EXPORT int32_t Qzgame_Games_hasVibrator() { return 0; }
QZ_EXPORT void Qzgame_Games_vibrate(int32_t, int32_t) {}
QZ_EXPORT void Qzgame_Games_cancelVibrate() {}
QZ_EXPORT void Qzgame_Games_getUserId(char* buf, int32_t size) { WriteText(buf, size, ""); }
// Reports no promotions. The getters below ignore their index and write empty text for whatever
// value they are given.
QZ_EXPORT int32_t Qzgame_Games_fetchPromoteAppData(const char*) { return 0; }
QZ_EXPORT void Qzgame_Games_getPromoteAppPosition(int32_t, char* buf, int32_t size) { WriteText(buf, size, ""); }
QZ_EXPORT void Qzgame_Games_getPromoteAppTitle(int32_t, char* buf, int32_t size) { WriteText(buf, size, ""); }
QZ_EXPORT void Qzgame_Games_getPromoteAppDesc(int32_t, char* buf, int32_t size) { WriteText(buf, size, ""); }
QZ_EXPORT void Qzgame_Games_getPromoteAppIconUrl(int32_t, char* buf, int32_t size) { WriteText(buf, size, ""); }
QZ_EXPORT int32_t Qzgame_Games_openPromoteApp(int32_t) { return 0; }
