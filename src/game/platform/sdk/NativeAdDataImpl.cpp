/*
 * Serves one in-feed ad by passing its id to the native library on each call. Texts are not cached
 * here: every getter asks again through Value, which returns an empty text when the entry point is
 * missing.
 */
#include "game/platform/sdk/NativeAdDataImpl.h"

#include <cstdint>

#include "game/platform/sdk/NativeLibrary.h"
#include "game/platform/sdk/QzUtils.h"

namespace qzgame {

namespace {
constexpr size_t kAdTextSize = 256;
}

std::string NativeAdDataImpl::Value(const char* key) const {
  auto* get = NativeLibrary::Get<void(int32_t, const char*, char*, int32_t)>("Qzgame_Ads_getNativeAdDataValue");
  if (!get) return {};
  // ReadText supplies the buffer and its size; the lambda adds the ad's id and the key.
  return QzUtils::ReadText(kAdTextSize, [&](char* buf, int32_t size) { get(mNativeAdDataId, key, buf, size); });
}

std::string NativeAdDataImpl::getTitle() { return Value("title"); }
std::string NativeAdDataImpl::getDesc() { return Value("desc"); }
std::string NativeAdDataImpl::getIconUrl() { return Value("iconUrl"); }
std::string NativeAdDataImpl::getImgUrl() { return Value("imgUrl"); }
std::string NativeAdDataImpl::getLogoUrl() { return Value("logoUrl"); }

void NativeAdDataImpl::onExposured() {
  if (auto* report = NativeLibrary::Get<void(int32_t, const char*)>("Qzgame_Ads_nativeAdDataOnExposured")) {
    report(mNativeAdDataId, kSourceTag);
  }
}

void NativeAdDataImpl::onClicked() {
  if (auto* report = NativeLibrary::Get<void(int32_t, const char*)>("Qzgame_Ads_nativeAdDataOnClicked")) {
    report(mNativeAdDataId, kSourceTag);
  }
}

// Must be called explicitly, since deleting this object does not tell the library to let the ad
// go.
void NativeAdDataImpl::destroy() {
  if (auto* release = NativeLibrary::Get<void(int32_t)>("Qzgame_Ads_destroyNativeAdData")) release(mNativeAdDataId);
}

}  // namespace qzgame
