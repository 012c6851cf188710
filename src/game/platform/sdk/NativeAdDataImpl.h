#pragma once

#include "game/platform/sdk/NativeAdData.h"

namespace qzgame {

class NativeAdDataImpl : public NativeAdData {
 public:
  // The tag with which exposures and clicks name where they come from.
  static constexpr const char* kSourceTag = "engine";

  explicit NativeAdDataImpl(int id) : mNativeAdDataId(id) {}
  std::string getTitle() override;
  std::string getDesc() override;
  std::string getIconUrl() override;
  std::string getImgUrl() override;
  std::string getLogoUrl() override;
  void onExposured() override;
  void onClicked() override;
  void destroy() override;

  const int mNativeAdDataId;

 private:
  std::string Value(const char* key) const;
};

}  // namespace qzgame
