/*
 * Passes ad requests to the native library and brings its answers back to the caller's callbacks.
 * C function pointers carry no captured state, so openAd stores the callbacks under a fresh
 * integer key and sends that key along. The library returns it to a trampoline, which finds,
 * removes and runs the matching callback. Result and close callbacks sit in separate maps, because
 * the two reports arrive separately.
 */
#include "game/platform/sdk/QzAds.h"

#include <limits>

#include "game/platform/sdk/NativeAbi.h"
#include "game/platform/sdk/NativeAdDataImpl.h"
#include "game/platform/sdk/NativeLibrary.h"

namespace qzgame {

int QzAds::s_openAdCallbackKey = 0;
std::map<int, OpenAdResultCallback> QzAds::s_openAdResultCallbacks;
std::map<int, OnAdCloseCallback> QzAds::s_onAdCloseCallbacks;

bool QzAds::isAdReady(const std::string& adPositionName) {
  auto* ready = NativeLibrary::Get<int32_t(const char*)>("Qzgame_Ads_isAdReady");
  return ready && ready(adPositionName.c_str()) != 0;
}

bool QzAds::isAdReady(const std::string& adPositionName, const std::string& type) {
  auto* ready = NativeLibrary::Get<int32_t(const char*, const char*)>("Qzgame_Ads_isAdReady2");
  return ready && ready(adPositionName.c_str(), type.c_str()) != 0;
}

void QzAds::openAd(const std::string& adPositionName) {
  if (auto* open = NativeLibrary::Get<void(const char*)>("Qzgame_Ads_openAd")) open(adPositionName.c_str());
}

void QzAds::openAd(const std::string& adPositionName, OpenAdResultCallback openAdResultCallback) {
  // With no close callback nothing is stored for it, and a close report for that key is ignored.
  openAd(adPositionName, std::move(openAdResultCallback), nullptr);
}

int QzAds::NextKey() {
  // After the int maximum the keys start again from 1, past any key whose ad has not answered yet.
  int key = s_openAdCallbackKey;
  do {
    // If the last key was the int maximum, the next try is 1; if 1 is still waiting in either map,
    // it becomes 2. Testing for the maximum first also avoids signed overflow.
    key = key == std::numeric_limits<int>::max() ? 1 : key + 1;
  } while (s_openAdResultCallbacks.contains(key) || s_onAdCloseCallbacks.contains(key));
  s_openAdCallbackKey = key;
  return key;
}

void QzAds::openAd(const std::string& adPositionName, OpenAdResultCallback openAdResultCallback,
                   OnAdCloseCallback onAdCloseCallback) {
  const int key = NextKey();
  // Stored before the library is called, so an answer given during that call already finds its
  // callback.
  if (openAdResultCallback) s_openAdResultCallbacks[key] = std::move(openAdResultCallback);
  if (onAdCloseCallback) s_onAdCloseCallbacks[key] = std::move(onAdCloseCallback);
  using OpenWithKey = void(const char*, QzKeyedFunc, QzKeyedFunc, int32_t);
  if (auto* open = NativeLibrary::Get<OpenWithKey>("Qzgame_Ads_openAd_with_key")) {
    open(adPositionName.c_str(), &OpenAdResultTrampoline, &AdCloseTrampoline, key);
  }
}

void QzAds::OpenAdResultTrampoline(int32_t isSuccess, int32_t key) {
  auto it = s_openAdResultCallbacks.find(key);
  if (it == s_openAdResultCallbacks.end()) return;
  OpenAdResultCallback callback = std::move(it->second);
  // Moved out and erased before it runs, so the callback may open another ad without disturbing
  // this entry, and a second result for the same key is ignored. A waiting close callback keeps
  // the key in use.
  s_openAdResultCallbacks.erase(it);
  if (callback) callback(isSuccess != 0);
}

void QzAds::AdCloseTrampoline(int32_t isReward, int32_t key) {
  auto it = s_onAdCloseCallbacks.find(key);
  if (it == s_onAdCloseCallbacks.end()) return;
  OnAdCloseCallback callback = std::move(it->second);
  // Removed before the call for the same reason as in the result trampoline.
  s_onAdCloseCallbacks.erase(it);
  if (callback) callback(isReward != 0);
}

void QzAds::closeAd(const std::string& adPositionName) {
  if (auto* close = NativeLibrary::Get<void(const char*)>("Qzgame_Ads_closeAd")) close(adPositionName.c_str());
}

void QzAds::closeAllBannerAd() {
  if (auto* close = NativeLibrary::Get<void()>("Qzgame_Ads_closeAllBannerAd")) close();
}

void QzAds::loadNativeAdData(const std::string& adPositionName, int count) {
  if (auto* load = NativeLibrary::Get<void(const char*, int32_t)>("Qzgame_Ads_loadNativeAdData")) {
    load(adPositionName.c_str(), count);
  }
}

int QzAds::getLoadedNativeAdDataCount(const std::string& adPositionName) {
  auto* count = NativeLibrary::Get<int32_t(const char*)>("Qzgame_Ads_getLoadedNativeAdDataCount");
  // A missing entry point counts as no loaded ads.
  return count ? count(adPositionName.c_str()) : 0;
}

std::unique_ptr<NativeAdData> QzAds::fetchNativeAdData(const std::string& adPositionName) {
  auto* fetch = NativeLibrary::Get<int32_t(const char*)>("Qzgame_Ads_fetchNativeAdData");
  // -1 stands for no ad, whether the library says so or the entry point is missing; 0 is a valid
  // id. The caller owns the returned object and must call destroy() to release the library's side.
  const int id = fetch ? fetch(adPositionName.c_str()) : -1;
  if (id == -1) return nullptr;
  return std::make_unique<NativeAdDataImpl>(id);
}

void QzAds::ResetForTests(int lastKey) {
  // The first key handed out afterwards is the one following lastKey, so a test can start at the
  // int maximum to reach the wrap-around.
  s_openAdCallbackKey = lastKey;
  s_openAdResultCallbacks.clear();
  s_onAdCloseCallbacks.clear();
}

}  // namespace qzgame
