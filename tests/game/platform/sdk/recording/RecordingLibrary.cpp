// A stand-in for the native library that records what the bindings ask and answers as its test says.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "game/platform/sdk/NativeAbi.h"
#include "game/platform/sdk/recording/RecordingControl.h"

// C linkage keeps the names unmangled so that lookup by plain string finds them, and default
// visibility exports them even in a build that hides symbols.
#define REC_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// State shared by the control functions and the entry points. A control function sets an answer or
// fires a stored callback; an entry point records its line and then answers from here. The mutex
// is needed because calls can come from more than one thread.
struct Recorder {
  std::mutex mutex;
  std::string calls;
  // Placements that have an ad; one that is absent counts as not ready.
  std::set<std::string> ready;
  // Keyed by short entry name. A missing name gives the fallback the entry point chose, which
  // differs from a stored 0.
  std::map<std::string, int32_t> ints;
  std::string text;
  float insets[4] = {0, 0, 0, 0};
  QzKeyedFunc keyed[2] = {nullptr, nullptr};
  std::map<std::string, QzVoidFunc> listeners;
  QzBoolFunc exitFunc = nullptr;
  QzVoidFunc requestFunc = nullptr;
  // Names of listeners to fire at the next dispatch, in the order they were queued.
  std::vector<std::string> onDispatch;
  std::set<int32_t> liveMaps;
  // Handles count up from 1, so 0 is not given out after a reset.
  int32_t nextMap = 1;
  std::thread::id initThread;
  // Turns false at the first dispatch from another thread and stays so until a reset.
  bool dispatchOnInitThread = true;
  // Backs the pointer Recording_calls returns, since calls itself can reallocate when another line
  // is added.
  std::string callsCopy;
};

// Built on first use, and the language makes that initialisation thread-safe.
Recorder& R() {
  static Recorder r;
  return r;
}

// A null pointer becomes visible text in the log; building a std::string from it would be
// undefined.
std::string S(const char* s) { return s ? s : "<null>"; }
// Shortens the six decimals of std::to_string so that tests can write plain numbers: 2.5 goes from
// "2.500000" to "2.5", and 100 from "100.000000" to "100." and then "100". Trimming stops at the
// point, so the zeros of 100 survive. Anything that rounds to zero at six decimals is recorded as
// "0".
std::string N(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// Takes the lock itself, and std::mutex is not recursive, so a caller must not hold it. That is
// why the entry points below close a lock block before recording, or record before they lock.
void Record(const std::string& line) {
  std::lock_guard lock(R().mutex);
  R().calls += line + "\n";
}

int32_t Int(const char* name, int32_t fallback) {
  std::lock_guard lock(R().mutex);
  auto it = R().ints.find(name);
  return it == R().ints.end() ? fallback : it->second;
}

// Copies the set text cut to size bytes. Five bytes of text into a size of 8 give five bytes and a
// NUL at index 5; into a size of 5 or 3 they fill it with no NUL. The cut counts bytes, so it can
// split a UTF-8 character. A null buffer or a size of zero or less writes nothing.
void Fill(char* buf, int32_t size) {
  std::lock_guard lock(R().mutex);
  if (!buf || size <= 0) return;
  const size_t n = std::min(R().text.size(), static_cast<size_t>(size));
  std::memcpy(buf, R().text.data(), n);
  if (n < static_cast<size_t>(size)) buf[n] = '\0';
}

// Keeps one callback per entry, the newest; a null one is stored too and later skipped when fired.
// The inner block frees the lock before Record takes it.
void SetListener(const char* entry, QzVoidFunc fn) {
  {
    std::lock_guard lock(R().mutex);
    R().listeners[entry] = fn;
  }
  Record(std::string(entry) + "()");
}

}  // namespace

// ---- test control
REC_EXPORT void Recording_reset() {
  // Held throughout, so another thread cannot see a half-cleared recorder. callsCopy is left
  // alone, which keeps an earlier pointer from Recording_calls readable until the next such call.
  std::lock_guard lock(R().mutex);
  Recorder& r = R();
  r.calls.clear();
  r.ready.clear();
  r.ints.clear();
  r.text.clear();
  std::fill(std::begin(r.insets), std::end(r.insets), 0.0f);
  r.keyed[0] = r.keyed[1] = nullptr;
  r.listeners.clear();
  r.exitFunc = nullptr;
  r.requestFunc = nullptr;
  r.onDispatch.clear();
  r.liveMaps.clear();
  r.nextMap = 1;
  // The default id belongs to no running thread, so a dispatch before any init counts as one on
  // the wrong thread.
  r.initThread = {};
  r.dispatchOnInitThread = true;
}
REC_EXPORT const char* Recording_calls() {
  std::lock_guard lock(R().mutex);
  // The returned pointer is good until the next Recording_calls overwrites this copy; callers
  // should turn it into their own string at once.
  R().callsCopy = R().calls;
  return R().callsCopy.c_str();
}
REC_EXPORT void Recording_setAdReady(const char* pos, int32_t ready) {
  std::lock_guard lock(R().mutex);
  // Any non-zero value means ready. Setting the same state twice changes nothing.
  if (ready) {
    R().ready.insert(S(pos));
  } else {
    R().ready.erase(S(pos));
  }
}
REC_EXPORT void Recording_setInt(const char* name, int32_t value) {
  std::lock_guard lock(R().mutex);
  R().ints[S(name)] = value;
}
REC_EXPORT void Recording_setText(const char* text, int32_t length) {
  std::lock_guard lock(R().mutex);
  // The explicit length lets the text hold NUL bytes or broken UTF-8 and needs no terminator.
  R().text.assign(text, static_cast<size_t>(length));
}
REC_EXPORT void Recording_setInsets(float l, float t, float r, float b) {
  std::lock_guard lock(R().mutex);
  R().insets[0] = l;
  R().insets[1] = t;
  R().insets[2] = r;
  R().insets[3] = b;
}
// Copies the pointer under the lock and calls it after release, because a callback may call entry
// points that lock the same mutex and would deadlock. The slot is not cleared, so firing again
// calls the same function again.
REC_EXPORT void Recording_fireKeyed(int32_t which, int32_t flag, int32_t key) {
  QzKeyedFunc fn;
  {
    std::lock_guard lock(R().mutex);
    // Any non-zero which selects the close callback.
    fn = R().keyed[which ? 1 : 0];
  }
  if (fn) fn(flag, key);
}
REC_EXPORT void Recording_fireListener(const char* entry) {
  QzVoidFunc fn = nullptr;
  {
    std::lock_guard lock(R().mutex);
    // Uses find rather than operator[], so asking for an unregistered entry adds no slot and
    // simply fires nothing.
    if (auto it = R().listeners.find(S(entry)); it != R().listeners.end()) fn = it->second;
  }
  if (fn) fn();
}
// Also calls outside the lock, and keeps exitFunc, so a test can fire twice to see whether the
// binding answers once.
REC_EXPORT void Recording_fireExit(int32_t confirm) {
  QzBoolFunc fn;
  {
    std::lock_guard lock(R().mutex);
    fn = R().exitFunc;
  }
  if (fn) fn(confirm);
}
REC_EXPORT void Recording_requestAppThreadFromWorker() {
  QzVoidFunc fn;
  {
    std::lock_guard lock(R().mutex);
    fn = R().requestFunc;
  }
  // With no request function set, no thread is started.
  if (!fn) return;
  std::thread worker(fn);
  // Waiting here means the request has been made by the time the test goes on. The function must
  // not wait for the calling thread, or this join would not return.
  worker.join();
}
REC_EXPORT void Recording_fireOnDispatch(const char* entry) {
  std::lock_guard lock(R().mutex);
  // Queuing the same name twice fires it twice.
  R().onDispatch.push_back(S(entry));
}
REC_EXPORT int32_t Recording_liveMaps() {
  std::lock_guard lock(R().mutex);
  return static_cast<int32_t>(R().liveMaps.size());
}
REC_EXPORT int32_t Recording_dispatchOnInitThread() {
  std::lock_guard lock(R().mutex);
  return R().dispatchOnInitThread ? 1 : 0;
}

// ---- loader
REC_EXPORT void Qzgame_SdkLoader_init() {
  {
    std::lock_guard lock(R().mutex);
    // A later init from another thread replaces this id, and dispatches are compared with the
    // latest one.
    R().initThread = std::this_thread::get_id();
  }
  Record("Qzgame_SdkLoader_init()");
}
REC_EXPORT void Qzgame_SdkLoader_setRequestAppThreadFunc(QzVoidFunc fn) {
  {
    std::lock_guard lock(R().mutex);
    R().requestFunc = fn;
  }
  Record("Qzgame_SdkLoader_setRequestAppThreadFunc()");
}
// Checks the thread, takes the queued names and records the call before firing, so the dispatch
// line stands ahead of lines the callbacks cause.
REC_EXPORT void Qzgame_SdkLoader_dispatchAppThread() {
  std::vector<std::string> fire;
  {
    std::lock_guard lock(R().mutex);
    if (std::this_thread::get_id() != R().initThread) R().dispatchOnInitThread = false;
    // Swapping empties the queue under the lock: each name fires once, and one queued by a
    // callback in the loop below waits for the next dispatch.
    fire.swap(R().onDispatch);
  }
  Record("Qzgame_SdkLoader_dispatchAppThread()");
  // No lock may be held here, since Recording_fireListener takes it.
  for (const std::string& entry : fire) Recording_fireListener(entry.c_str());
}
REC_EXPORT void Qzgame_SdkLoader_addSearchPath(const char* path) { Record("Qzgame_SdkLoader_addSearchPath(" + S(path) + ")"); }

// ---- ads
REC_EXPORT int32_t Qzgame_Ads_isAdReady(const char* pos) {
  // Recorded whatever the answer is, so a test can prove that a placement was asked about even
  // when it is not ready.
  Record("Qzgame_Ads_isAdReady(" + S(pos) + ")");
  std::lock_guard lock(R().mutex);
  return R().ready.contains(S(pos)) ? 1 : 0;
}
// The type is just recorded; readiness depends on the placement alone.
REC_EXPORT int32_t Qzgame_Ads_isAdReady2(const char* pos, const char* type) {
  Record("Qzgame_Ads_isAdReady2(" + S(pos) + "," + S(type) + ")");
  std::lock_guard lock(R().mutex);
  return R().ready.contains(S(pos)) ? 1 : 0;
}
REC_EXPORT void Qzgame_Ads_openAd(const char* pos) { Record("Qzgame_Ads_openAd(" + S(pos) + ")"); }
// Stores both callbacks as a pair, replacing those of an earlier open. The key appears in the log
// but is not kept, so the test has to hand it to Recording_fireKeyed.
REC_EXPORT void Qzgame_Ads_openAd_with_key(const char* pos, QzKeyedFunc onResult, QzKeyedFunc onClose, int32_t key) {
  {
    std::lock_guard lock(R().mutex);
    R().keyed[0] = onResult;
    R().keyed[1] = onClose;
  }
  Record("Qzgame_Ads_openAd_with_key(" + S(pos) + "," + std::to_string(key) + ")");
}
REC_EXPORT void Qzgame_Ads_closeAd(const char* pos) { Record("Qzgame_Ads_closeAd(" + S(pos) + ")"); }
REC_EXPORT void Qzgame_Ads_closeAllBannerAd() { Record("Qzgame_Ads_closeAllBannerAd()"); }
REC_EXPORT void Qzgame_Ads_loadNativeAdData(const char* pos, int32_t count) {
  Record("Qzgame_Ads_loadNativeAdData(" + S(pos) + "," + std::to_string(count) + ")");
}
REC_EXPORT int32_t Qzgame_Ads_getLoadedNativeAdDataCount(const char* pos) {
  Record("Qzgame_Ads_getLoadedNativeAdDataCount(" + S(pos) + ")");
  return Int("getLoadedNativeAdDataCount", 0);
}
REC_EXPORT int32_t Qzgame_Ads_fetchNativeAdData(const char* pos) {
  Record("Qzgame_Ads_fetchNativeAdData(" + S(pos) + ")");
  // Unset, this answers -1, while the other int answers fall back to 0.
  return Int("fetchNativeAdData", -1);
}
// Neither id nor key selects the text: the one set by the test is written. The recorded size shows
// how much room the caller offered.
REC_EXPORT void Qzgame_Ads_getNativeAdDataValue(int32_t id, const char* key, char* buf, int32_t size) {
  Record("Qzgame_Ads_getNativeAdDataValue(" + std::to_string(id) + "," + S(key) + "," + std::to_string(size) + ")");
  Fill(buf, size);
}
REC_EXPORT void Qzgame_Ads_nativeAdDataOnExposured(int32_t id, const char* from) {
  Record("Qzgame_Ads_nativeAdDataOnExposured(" + std::to_string(id) + "," + S(from) + ")");
}
REC_EXPORT void Qzgame_Ads_nativeAdDataOnClicked(int32_t id, const char* from) {
  Record("Qzgame_Ads_nativeAdDataOnClicked(" + std::to_string(id) + "," + S(from) + ")");
}
REC_EXPORT void Qzgame_Ads_destroyNativeAdData(int32_t id) { Record("Qzgame_Ads_destroyNativeAdData(" + std::to_string(id) + ")"); }

// ---- analytics
REC_EXPORT void Qzgame_Analytics_profileSignIn(const char* uid) { Record("Qzgame_Analytics_profileSignIn(" + S(uid) + ")"); }
REC_EXPORT void Qzgame_Analytics_profileSignIn2(const char* provider, const char* uid) {
  Record("Qzgame_Analytics_profileSignIn2(" + S(provider) + "," + S(uid) + ")");
}
REC_EXPORT void Qzgame_Analytics_profileSignOff() { Record("Qzgame_Analytics_profileSignOff()"); }
REC_EXPORT void Qzgame_Analytics_setPlayerLevel(int32_t level) {
  Record("Qzgame_Analytics_setPlayerLevel(" + std::to_string(level) + ")");
}
// Amounts given as double go through N, so 6, 60.0 and "x" are recorded as
// Qzgame_Analytics_pay(6,60,x).
REC_EXPORT void Qzgame_Analytics_pay(int32_t money, double coin, const char* payType) {
  Record("Qzgame_Analytics_pay(" + std::to_string(money) + "," + N(coin) + "," + S(payType) + ")");
}
REC_EXPORT void Qzgame_Analytics_pay2(int32_t money, const char* item, int32_t number, double price, const char* payType) {
  Record("Qzgame_Analytics_pay2(" + std::to_string(money) + "," + S(item) + "," + std::to_string(number) + "," + N(price) +
         "," + S(payType) + ")");
}
REC_EXPORT void Qzgame_Analytics_buy(const char* item, int32_t number, double price) {
  Record("Qzgame_Analytics_buy(" + S(item) + "," + std::to_string(number) + "," + N(price) + ")");
}
REC_EXPORT void Qzgame_Analytics_use(const char* item, int32_t number, double price) {
  Record("Qzgame_Analytics_use(" + S(item) + "," + std::to_string(number) + "," + N(price) + ")");
}
REC_EXPORT void Qzgame_Analytics_bonus(double coin, int32_t trigger) {
  Record("Qzgame_Analytics_bonus(" + N(coin) + "," + std::to_string(trigger) + ")");
}
REC_EXPORT void Qzgame_Analytics_bonus2(const char* item, int32_t number, double price, int32_t trigger) {
  Record("Qzgame_Analytics_bonus2(" + S(item) + "," + std::to_string(number) + "," + N(price) + "," +
         std::to_string(trigger) + ")");
}
REC_EXPORT void Qzgame_Analytics_startLevel(const char* level) { Record("Qzgame_Analytics_startLevel(" + S(level) + ")"); }
REC_EXPORT void Qzgame_Analytics_finishLevel(const char* level, const char* score) {
  Record("Qzgame_Analytics_finishLevel(" + S(level) + "," + S(score) + ")");
}
REC_EXPORT void Qzgame_Analytics_failLevel(const char* level, const char* score) {
  Record("Qzgame_Analytics_failLevel(" + S(level) + "," + S(score) + ")");
}
REC_EXPORT void Qzgame_Analytics_event(const char* id) { Record("Qzgame_Analytics_event(" + S(id) + ")"); }
REC_EXPORT void Qzgame_Analytics_event2(const char* id, const char* label) {
  Record("Qzgame_Analytics_event2(" + S(id) + "," + S(label) + ")");
}
// Records the handle number, not the map's contents; those have to be read from the setValue lines
// with the same number.
REC_EXPORT void Qzgame_Analytics_event3(const char* id, int32_t map) {
  Record("Qzgame_Analytics_event3(" + S(id) + "," + std::to_string(map) + ")");
}
REC_EXPORT void Qzgame_Analytics_event4(const char* id, int32_t map, int32_t duration) {
  Record("Qzgame_Analytics_event4(" + S(id) + "," + std::to_string(map) + "," + std::to_string(duration) + ")");
}

// ---- string map
REC_EXPORT int32_t qzgame_cmap_init_str_str() {
  // Declared outside the block because the line recorded after unlocking needs it. Taking the
  // number and adding it to liveMaps under one lock keeps two threads from sharing an id.
  int32_t id;
  {
    std::lock_guard lock(R().mutex);
    id = R().nextMap++;
    R().liveMaps.insert(id);
  }
  // This line carries its result: the first map after a reset gives
  // "qzgame_cmap_init_str_str()=1". A whole-line search has to include the "=1".
  Record("qzgame_cmap_init_str_str()=" + std::to_string(id));
  return id;
}
// Pairs are kept in the log alone, and the handle is not checked against liveMaps.
REC_EXPORT void qzgame_cmap_setValue_str_str(int32_t map, const char* key, const char* value) {
  Record("qzgame_cmap_setValue_str_str(" + std::to_string(map) + "," + S(key) + "," + S(value) + ")");
}
REC_EXPORT void qzgame_cmap_cleanup(int32_t map) {
  {
    std::lock_guard lock(R().mutex);
    // Erasing an unknown or already released id leaves the set as it is, though the call is still
    // recorded.
    R().liveMaps.erase(map);
  }
  Record("qzgame_cmap_cleanup(" + std::to_string(map) + ")");
}

// ---- crash service
REC_EXPORT void Qzgame_QzCrash_printLog(int32_t priority, const char* text) {
  Record("Qzgame_QzCrash_printLog(" + std::to_string(priority) + "," + S(text) + ")");
}
REC_EXPORT void Qzgame_QzCrash_setUserSceneTag(const char* tag) { Record("Qzgame_QzCrash_setUserSceneTag(" + S(tag) + ")"); }
REC_EXPORT void Qzgame_QzCrash_reportException(int32_t category, const char* type, const char* msg, const char* trace) {
  Record("Qzgame_QzCrash_reportException(" + std::to_string(category) + "," + S(type) + "," + S(msg) + "," + S(trace) + ")");
}
// The quit flag is recorded as a number and nothing here acts on it.
REC_EXPORT void Qzgame_QzCrash_reportException2(int32_t category, const char* type, const char* msg, const char* trace,
                                                int32_t quit) {
  Record("Qzgame_QzCrash_reportException2(" + std::to_string(category) + "," + S(type) + "," + S(msg) + "," + S(trace) +
         "," + std::to_string(quit) + ")");
}

// ---- game services
REC_EXPORT void Qzgame_Games_getSafeInsets(float* l, float* t, float* r, float* b) {
  // Recorded before the lock is taken. All four pointers are then written without a check, so the
  // caller must pass real ones; the values are 0 until a test sets them.
  Record("Qzgame_Games_getSafeInsets()");
  std::lock_guard lock(R().mutex);
  *l = R().insets[0];
  *t = R().insets[1];
  *r = R().insets[2];
  *b = R().insets[3];
}
// This text is the key tests pass to Recording_fireListener, so here and in the five registrations
// below it has to match theirs exactly.
REC_EXPORT void Qzgame_Games_onSplashScreenFinish(QzVoidFunc fn) { SetListener("onSplashScreenFinish", fn); }
REC_EXPORT void Qzgame_Games_setOnBecameForegroundListener(QzVoidFunc fn) { SetListener("setOnBecameForegroundListener", fn); }
REC_EXPORT void Qzgame_Games_setOnBecameBackgroundListener(QzVoidFunc fn) { SetListener("setOnBecameBackgroundListener", fn); }
REC_EXPORT void Qzgame_Games_setOnAwakenListener(QzVoidFunc fn) { SetListener("setOnAwakenListener", fn); }
REC_EXPORT void Qzgame_Games_onPauseMusic(QzVoidFunc fn) { SetListener("onPauseMusic", fn); }
REC_EXPORT void Qzgame_Games_onResumeMusic(QzVoidFunc fn) { SetListener("onResumeMusic", fn); }
// The callback sits in its own slot, not among the listeners, because it takes the choice as an
// argument.
REC_EXPORT void Qzgame_Games_openExitGame(QzBoolFunc fn) {
  {
    std::lock_guard lock(R().mutex);
    R().exitFunc = fn;
  }
  Record("Qzgame_Games_openExitGame()");
}
REC_EXPORT void Qzgame_Games_showToast(const char* text) { Record("Qzgame_Games_showToast(" + S(text) + ")"); }
REC_EXPORT int32_t Qzgame_Games_isExitGame() {
  Record("Qzgame_Games_isExitGame()");
  return Int("isExitGame", 0);
}
REC_EXPORT int32_t Qzgame_Games_isBadWord(const char* text) {
  Record("Qzgame_Games_isBadWord(" + S(text) + ")");
  return Int("isBadWord", 0);
}
REC_EXPORT int32_t Qzgame_Games_hasVibrator() {
  Record("Qzgame_Games_hasVibrator()");
  return Int("hasVibrator", 0);
}
REC_EXPORT void Qzgame_Games_vibrate(int32_t ms, int32_t amplitude) {
  Record("Qzgame_Games_vibrate(" + std::to_string(ms) + "," + std::to_string(amplitude) + ")");
}
REC_EXPORT void Qzgame_Games_cancelVibrate() { Record("Qzgame_Games_cancelVibrate()"); }
// The size is logged before the buffer is filled, which lets a test check the limit the binding
// passed.
REC_EXPORT void Qzgame_Games_getUserId(char* buf, int32_t size) {
  Record("Qzgame_Games_getUserId(" + std::to_string(size) + ")");
  Fill(buf, size);
}
REC_EXPORT int32_t Qzgame_Games_fetchPromoteAppData(const char* pos) {
  Record("Qzgame_Games_fetchPromoteAppData(" + S(pos) + ")");
  // The fallback of 0 is an id the bindings turn into a null entry, so a test must set a positive
  // one to get an app.
  return Int("fetchPromoteAppData", 0);
}
// As in the three getters after it, the id is recorded but does not choose the text, so all of
// them return the same string.
REC_EXPORT void Qzgame_Games_getPromoteAppPosition(int32_t id, char* buf, int32_t size) {
  Record("Qzgame_Games_getPromoteAppPosition(" + std::to_string(id) + "," + std::to_string(size) + ")");
  Fill(buf, size);
}
REC_EXPORT void Qzgame_Games_getPromoteAppTitle(int32_t id, char* buf, int32_t size) {
  Record("Qzgame_Games_getPromoteAppTitle(" + std::to_string(id) + "," + std::to_string(size) + ")");
  Fill(buf, size);
}
REC_EXPORT void Qzgame_Games_getPromoteAppDesc(int32_t id, char* buf, int32_t size) {
  Record("Qzgame_Games_getPromoteAppDesc(" + std::to_string(id) + "," + std::to_string(size) + ")");
  Fill(buf, size);
}
REC_EXPORT void Qzgame_Games_getPromoteAppIconUrl(int32_t id, char* buf, int32_t size) {
  Record("Qzgame_Games_getPromoteAppIconUrl(" + std::to_string(id) + "," + std::to_string(size) + ")");
  Fill(buf, size);
}
REC_EXPORT int32_t Qzgame_Games_openPromoteApp(int32_t id) {
  Record("Qzgame_Games_openPromoteApp(" + std::to_string(id) + ")");
  return Int("openPromoteApp", 0);
}
