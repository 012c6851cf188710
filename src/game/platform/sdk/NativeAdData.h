/*
 * Lets callers read an ad's texts, report its exposure and clicks, and release it through
 * destroy(), which the destructor does not call.
 */
#pragma once

#include <string>

namespace qzgame {

// One loaded in-feed ad.
class NativeAdData {
 public:
  virtual ~NativeAdData() = default;
  virtual std::string getTitle() = 0;
  virtual std::string getDesc() = 0;
  virtual std::string getIconUrl() = 0;
  virtual std::string getImgUrl() = 0;
  virtual std::string getLogoUrl() = 0;
  virtual void onExposured() = 0;
  virtual void onClicked() = 0;
  virtual void destroy() = 0;
};

}  // namespace qzgame
