/*
 * Connects the game to the native library's app services through C entry points looked up by name
 * on each call. For events, a setter stores the listener in a static slot and gives the library a
 * fixed trampoline, which later runs whatever the slot then holds. The splash and exit slots are
 * emptied before they run, so each stored callback fires at most once; the others stay and can
 * fire repeatedly. Plain queries and commands go straight through, and a missing entry point gives
 * a default result or does nothing.
 */
#include "game/platform/sdk/QzGames.h"

#include <cstdint>

#include "game/platform/sdk/NativeAbi.h"
#include "game/platform/sdk/NativeLibrary.h"
#include "game/platform/sdk/PromoteAppData.h"
#include "game/platform/sdk/QzUtils.h"

namespace qzgame {

OnSplashScreenFinishListener QzGames::s_onSplashScreenFinishListener;
OnBecameForegroundListener QzGames::s_onBecameForegroundListener;
OnBecameBackgroundListener QzGames::s_onBecameBackgroundListener;
OnAwakenListener QzGames::s_onAwakenListener;
OpenExitGameCallback QzGames::s_openExitGameCallback;
OnPauseMusicFunc QzGames::s_onPauseMusicFunc;
OnResumeMusicFunc QzGames::s_onResumeMusicFunc;

namespace {

constexpr size_t kUserIdSize = 1024;

// With a missing entry point the listener stays in its slot, but the library never learns of the
// trampoline.
void Register(const char* entryPoint, QzVoidFunc trampoline) {
  if (auto* set = NativeLibrary::Get<void(QzVoidFunc)>(entryPoint)) set(trampoline);
}

// Runs the slot's listener; a copy, so a listener may replace itself while it runs.
void RunSlot(const std::function<void()>& slot) {
  if (auto listener = slot) listener();
}

}  // namespace

void QzGames::SplashScreenFinishTrampoline() {
  // Once: the slot is emptied before the listener runs, so it may set the next one.
  auto listener = std::move(s_onSplashScreenFinishListener);
  // Needed after the move, since a moved-from std::function is left in an unspecified state and
  // might still hold a target.
  s_onSplashScreenFinishListener = nullptr;
  if (listener) listener();
}
void QzGames::BecameForegroundTrampoline() { RunSlot(s_onBecameForegroundListener); }
void QzGames::BecameBackgroundTrampoline() { RunSlot(s_onBecameBackgroundListener); }
void QzGames::AwakenTrampoline() { RunSlot(s_onAwakenListener); }
void QzGames::PauseMusicTrampoline() { RunSlot(s_onPauseMusicFunc); }
void QzGames::ResumeMusicTrampoline() { RunSlot(s_onResumeMusicFunc); }

void QzGames::OpenExitGameTrampoline(int32_t isConfirmExit) {
  // Emptied first, so the callback may itself call openExitGame and store a new one without having
  // it wiped afterwards.
  auto callback = std::move(s_openExitGameCallback);
  s_openExitGameCallback = nullptr;
  if (callback) callback(isConfirmExit != 0);
}

void QzGames::onSplashScreenFinish(OnSplashScreenFinishListener listener) {
  // Stored before registering, so the listener is already in place should the library call the
  // trampoline at once. The setters below keep the same order.
  s_onSplashScreenFinishListener = std::move(listener);
  Register("Qzgame_Games_onSplashScreenFinish", &SplashScreenFinishTrampoline);
}

void QzGames::setOnBecameForegroundListener(OnBecameForegroundListener listener) {
  s_onBecameForegroundListener = std::move(listener);
  Register("Qzgame_Games_setOnBecameForegroundListener", &BecameForegroundTrampoline);
}

void QzGames::setOnBecameBackgroundListener(OnBecameBackgroundListener listener) {
  s_onBecameBackgroundListener = std::move(listener);
  Register("Qzgame_Games_setOnBecameBackgroundListener", &BecameBackgroundTrampoline);
}

void QzGames::setOnAwakenListener(OnAwakenListener listener) {
  s_onAwakenListener = std::move(listener);
  Register("Qzgame_Games_setOnAwakenListener", &AwakenTrampoline);
}

void QzGames::onPauseMusic(OnPauseMusicFunc listener) {
  s_onPauseMusicFunc = std::move(listener);
  Register("Qzgame_Games_onPauseMusic", &PauseMusicTrampoline);
}

void QzGames::onResumeMusic(OnResumeMusicFunc listener) {
  s_onResumeMusicFunc = std::move(listener);
  Register("Qzgame_Games_onResumeMusic", &ResumeMusicTrampoline);
}

void QzGames::openExitGame(OpenExitGameCallback callback) {
  // There is one slot: opening again before an answer replaces the earlier callback, which is then
  // not called.
  s_openExitGameCallback = std::move(callback);
  if (auto* open = NativeLibrary::Get<void(QzBoolFunc)>("Qzgame_Games_openExitGame")) open(&OpenExitGameTrampoline);
}

Rect QzGames::getSafeInsets() {
  // Returned with its initial values when the entry point is missing.
  Rect r;
  if (auto* get = NativeLibrary::Get<void(float*, float*, float*, float*)>("Qzgame_Games_getSafeInsets")) {
    get(&r.left, &r.top, &r.right, &r.bottom);
  }
  return r;
}

void QzGames::showToast(const std::string& text) {
  if (auto* show = NativeLibrary::Get<void(const char*)>("Qzgame_Games_showToast")) show(text.c_str());
}

bool QzGames::isExitGame() {
  auto* get = NativeLibrary::Get<int32_t()>("Qzgame_Games_isExitGame");
  // A missing entry point counts as "no"; the null test must come first, as it guards the call.
  // The two queries below work the same way.
  return get && get() != 0;
}

bool QzGames::isBadWord(const std::string& text) {
  auto* check = NativeLibrary::Get<int32_t(const char*)>("Qzgame_Games_isBadWord");
  return check && check(text.c_str()) != 0;
}

bool QzGames::hasVibrator() {
  auto* get = NativeLibrary::Get<int32_t()>("Qzgame_Games_hasVibrator");
  return get && get() != 0;
}

void QzGames::vibrate(int milliseconds, int amplitude) {
  if (auto* run = NativeLibrary::Get<void(int32_t, int32_t)>("Qzgame_Games_vibrate")) run(milliseconds, amplitude);
}

void QzGames::cancelVibrate() {
  if (auto* cancel = NativeLibrary::Get<void()>("Qzgame_Games_cancelVibrate")) cancel();
}

std::string QzGames::getUserId() {
  auto* get = NativeLibrary::Get<void(char*, int32_t)>("Qzgame_Games_getUserId");
  if (!get) return {};
  // ReadText supplies the buffer and its size; the lambda only adapts the library's function to
  // it.
  return QzUtils::ReadText(kUserIdSize, [&](char* buf, int32_t size) { get(buf, size); });
}

std::unique_ptr<IPromoteAppData> QzGames::fetchPromoteAppData(const std::string& position) {
  auto* fetch = NativeLibrary::Get<int32_t(const char*)>("Qzgame_Games_fetchPromoteAppData");
  // A missing entry point is treated as id 0 and so ends in the same null result as the library
  // having no entry. The first usable id is 1.
  const int id = fetch ? fetch(position.c_str()) : 0;
  if (id <= 0) return nullptr;
  return std::make_unique<PromoteAppData>(id);
}

// Clears just the slots. Trampolines given to the library stay registered there and do nothing
// while their slot is empty.
void QzGames::ResetForTests() {
  s_onSplashScreenFinishListener = nullptr;
  s_onBecameForegroundListener = nullptr;
  s_onBecameBackgroundListener = nullptr;
  s_onAwakenListener = nullptr;
  s_openExitGameCallback = nullptr;
  s_onPauseMusicFunc = nullptr;
  s_onResumeMusicFunc = nullptr;
}

}  // namespace qzgame
