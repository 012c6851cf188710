/*
 * Drives the ad bindings against a recording library that notes each native call as a line of text
 * and can fire the answers back. An open with callbacks gets an integer key, under which the
 * result and close callbacks wait in two separate static tables until the library answers with
 * that key. The tests cover how keys are given out, used up and wrapped, and how a native ad's id
 * is carried into each later call on it.
 */
#include <climits>
#include <string>
#include <vector>

#include "game/platform/sdk/NativeAdDataImpl.h"
#include "game/platform/sdk/SdkFixture.h"

using qzgame::QzAds;

namespace {
// First argument of FireKeyed, choosing which of the two callback tables is answered. The value
// passed to the callback comes second and the key third.
constexpr int kResult = 0;
constexpr int kClose = 1;
}  // namespace

TEST_F(SdkTest, ReadinessIsTheLibrarysAnswerForThatPlacement) {
  EXPECT_FALSE(QzAds::isAdReady("jxyy_hdjb"));
  Recording::SetAdReady("jxyy_hdjb", true);
  EXPECT_TRUE(QzAds::isAdReady("jxyy_hdjb"));
  EXPECT_FALSE(QzAds::isAdReady("jxyy_yxxf"));
  // The form with an ad type uses its own entry point, isAdReady2, yet here follows the same
  // answer set for the placement.
  EXPECT_TRUE(QzAds::isAdReady("jxyy_hdjb", "video"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_isAdReady(jxyy_yxxf)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_isAdReady2(jxyy_hdjb,video)"));
}

TEST_F(SdkTest, KeyedOpensGetKeysOneAndTwoAndEachAnswerReachesOnlyItsOwnCallback) {
  // The callbacks hold this list by reference, so none of them may run after the test returns.
  std::vector<std::string> ran;
  QzAds::openAd("a", [&](bool ok) { ran.push_back("open1:" + std::to_string(ok)); },
                [&](bool reward) { ran.push_back("close1:" + std::to_string(reward)); });
  QzAds::openAd("b", [&](bool ok) { ran.push_back("open2:" + std::to_string(ok)); },
                [&](bool reward) { ran.push_back("close2:" + std::to_string(reward)); });
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_openAd_with_key(a,1)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_openAd_with_key(b,2)"));

  Recording::FireKeyed(kClose, 1, 1);
  EXPECT_EQ(ran, std::vector<std::string>{"close1:1"}) << "closing the first ad runs only its close callback";
  // The first answer removed the entry, so a repeat for key 1 finds nothing, just as key 99, which
  // was never given out.
  Recording::FireKeyed(kClose, 1, 1);
  Recording::FireKeyed(kClose, 0, 99);
  EXPECT_EQ(ran.size(), 1u) << "an answered or unknown key does nothing";

  // The result entry of the first ad was independent of its close entry.
  Recording::FireKeyed(kResult, 1, 1);
  // Key 2 gets a result of 0 and then a close of 0, which completes the list as open2:0 and
  // close2:0 and empties both tables.
  Recording::FireKeyed(kResult, 0, 2);
  Recording::FireKeyed(kClose, 0, 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"close1:1", "open1:1", "open2:0", "close2:0"}));
  EXPECT_TRUE(QzAds::s_openAdResultCallbacks.empty());
  EXPECT_TRUE(QzAds::s_onAdCloseCallbacks.empty());
}

// With no close callback, a close for key 1 finds no entry and must leave the waiting result
// callback untouched.
TEST_F(SdkTest, OpenWithoutCloseCallbackStoresOnlyTheResult) {
  bool opened = false;
  QzAds::openAd("a", [&](bool ok) { opened = ok; });
  EXPECT_EQ(QzAds::s_openAdResultCallbacks.size(), 1u);
  EXPECT_TRUE(QzAds::s_onAdCloseCallbacks.empty());
  Recording::FireKeyed(kClose, 1, 1);
  Recording::FireKeyed(kResult, 1, 1);
  EXPECT_TRUE(opened);
  // Without callbacks there is nothing to wait for, so the call goes to the entry point that takes
  // no key.
  QzAds::openAd("plain");
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_openAd(plain)"));
}

TEST_F(SdkTest, KeysWrapToOneAfterTheIntMaximumSkippingKeysStillWaiting) {
  // Key 1 is still waiting for its close when the keys run out.
  QzAds::ResetForTests(INT_MAX - 1);
  // Starting from INT_MAX - 1, the first open takes INT_MAX. The next would wrap to 1, but this
  // entry still holds it, so the second open takes 2 and the third 3. Reusing 1 would hand one
  // ad's answer to another's callback.
  QzAds::s_onAdCloseCallbacks[1] = [](bool) {};
  QzAds::openAd("a", [](bool) {});
  QzAds::openAd("b", [](bool) {});
  QzAds::openAd("c", [](bool) {});
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_openAd_with_key(a," + std::to_string(INT_MAX) + ")"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_openAd_with_key(b,2)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_openAd_with_key(c,3)"));
  EXPECT_FALSE(Recording::Called("Qzgame_Ads_openAd_with_key(b,1)"));
}

// Ids start at 0, so -1 alone means no ad. A test for a non-zero id would lose the first entry.
TEST_F(SdkTest, NativeAdIdMinusOneIsNoneAndZeroIsAnEntry) {
  Recording::SetInt("fetchNativeAdData", -1);
  EXPECT_EQ(QzAds::fetchNativeAdData("feed"), nullptr);
  Recording::SetInt("fetchNativeAdData", 0);
  auto ad = QzAds::fetchNativeAdData("feed");
  ASSERT_NE(ad, nullptr);
  // The cast to a reference throws if the object is of another type, which fails the test.
  EXPECT_EQ(dynamic_cast<qzgame::NativeAdDataImpl&>(*ad).mNativeAdDataId, 0);

  Recording::SetText("https://example.invalid/i.png");
  EXPECT_EQ(ad->getIconUrl(), "https://example.invalid/i.png");
  (void)ad->getTitle();
  (void)ad->getDesc();
  (void)ad->getImgUrl();
  (void)ad->getLogoUrl();
  // Each getter must ask for its own key with id 0 and the same last argument, 255.
  for (const char* key : {"title", "desc", "iconUrl", "imgUrl", "logoUrl"}) {
    EXPECT_TRUE(Recording::Called("Qzgame_Ads_getNativeAdDataValue(0," + std::string(key) + ",255)")) << key;
  }
  ad->onExposured();
  ad->onClicked();
  ad->destroy();
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_nativeAdDataOnExposured(0,engine)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_nativeAdDataOnClicked(0,engine)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_destroyNativeAdData(0)"));

  QzAds::loadNativeAdData("feed", 3);
  Recording::SetInt("getLoadedNativeAdDataCount", 2);
  EXPECT_EQ(QzAds::getLoadedNativeAdDataCount("feed"), 2);
  QzAds::closeAd("banner");
  QzAds::closeAllBannerAd();
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_loadNativeAdData(feed,3)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_closeAd(banner)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Ads_closeAllBannerAd()"));
}
