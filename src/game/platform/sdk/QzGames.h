#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/platform/sdk/IPromoteAppData.h"
#include "game/platform/sdk/Rect.h"

namespace qzgame {

using OnSplashScreenFinishListener = std::function<void()>;
using OnBecameForegroundListener = std::function<void()>;
using OnBecameBackgroundListener = std::function<void()>;
using OnAwakenListener = std::function<void()>;
using OnPauseMusicFunc = std::function<void()>;
using OnResumeMusicFunc = std::function<void()>;
using OpenExitGameCallback = std::function<void(bool isConfirmExit)>;

// Game services of the native library. The library only ever holds the static trampolines below, so a
// listener can be replaced at any time; they run on the thread the library calls them from (its
// app-thread dispatch, on the main thread).
class QzGames {
 public:
  static void onSplashScreenFinish(OnSplashScreenFinishListener listener);
  static void setOnBecameForegroundListener(OnBecameForegroundListener listener);
  static void setOnBecameBackgroundListener(OnBecameBackgroundListener listener);
  static void setOnAwakenListener(OnAwakenListener listener);
  static void onPauseMusic(OnPauseMusicFunc listener);
  static void onResumeMusic(OnResumeMusicFunc listener);
  static void openExitGame(OpenExitGameCallback callback);

  static Rect getSafeInsets();
  static void showToast(const std::string& text);
  static bool isExitGame();
  static bool isBadWord(const std::string& text);
  static bool hasVibrator();
  static void vibrate(int milliseconds, int amplitude);
  static void cancelVibrate();
  static std::string getUserId();
  // An entry, or none when the library gives an id of 0 or less.
  static std::unique_ptr<IPromoteAppData> fetchPromoteAppData(const std::string& position);

  // Empties every listener slot, for a fresh start in tests.
  static void ResetForTests();

  static OnSplashScreenFinishListener s_onSplashScreenFinishListener;
  static OnBecameForegroundListener s_onBecameForegroundListener;
  static OnBecameBackgroundListener s_onBecameBackgroundListener;
  static OnAwakenListener s_onAwakenListener;
  static OpenExitGameCallback s_openExitGameCallback;
  static OnPauseMusicFunc s_onPauseMusicFunc;
  static OnResumeMusicFunc s_onResumeMusicFunc;

 private:
  static void SplashScreenFinishTrampoline();
  static void BecameForegroundTrampoline();
  static void BecameBackgroundTrampoline();
  static void AwakenTrampoline();
  static void PauseMusicTrampoline();
  static void ResumeMusicTrampoline();
  static void OpenExitGameTrampoline(int32_t isConfirmExit);
};

}  // namespace qzgame
