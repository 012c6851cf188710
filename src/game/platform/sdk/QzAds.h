#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/platform/sdk/NativeAdData.h"

namespace qzgame {

using OpenAdResultCallback = std::function<void(bool isSuccess)>;
using OnAdCloseCallback = std::function<void(bool isReward)>;

// Ads of the native library. Keyed opens keep their callbacks until the library answers each one; the
// library calls the trampolines on the main thread, so the maps are not locked.
class QzAds {
 public:
  static bool isAdReady(const std::string& adPositionName);
  static bool isAdReady(const std::string& adPositionName, const std::string& type);
  static void openAd(const std::string& adPositionName);
  static void openAd(const std::string& adPositionName, OpenAdResultCallback openAdResultCallback);
  static void openAd(const std::string& adPositionName, OpenAdResultCallback openAdResultCallback,
                     OnAdCloseCallback onAdCloseCallback);
  static void closeAd(const std::string& adPositionName);
  static void closeAllBannerAd();
  static void loadNativeAdData(const std::string& adPositionName, int count);
  static int getLoadedNativeAdDataCount(const std::string& adPositionName);
  // An entry, or none when the library answers −1 (0 is a valid id).
  static std::unique_ptr<NativeAdData> fetchNativeAdData(const std::string& adPositionName);

  // Empties the maps and starts the keys again from 0 (or from lastKey), for tests.
  static void ResetForTests(int lastKey = 0);

  static int s_openAdCallbackKey;
  static std::map<int, OpenAdResultCallback> s_openAdResultCallbacks;
  static std::map<int, OnAdCloseCallback> s_onAdCloseCallbacks;

 private:
  static int NextKey();
  static void OpenAdResultTrampoline(int32_t isSuccess, int32_t key);
  static void AdCloseTrampoline(int32_t isReward, int32_t key);
};

}  // namespace qzgame
