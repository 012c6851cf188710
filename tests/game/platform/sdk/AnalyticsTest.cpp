/*
 * Checks that the analytics bindings pass their arguments to the native library as given, by
 * comparing the text lines the recording library keeps. Plain calls are run from a table of call
 * and expected line. Events with attributes first copy their pairs into a native map, pass its
 * handle to the event call and then release it, and this must hold even when the copying throws.
 */
#include <functional>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/platform/sdk/QzAnalytics.h"
#include "game/platform/sdk/SdkFixture.h"

using qzgame::QzAnalytics;

TEST_F(SdkTest, AnalyticsCallsReachTheLibraryWithTheirArgumentsUnchanged) {
  // Overloads of one name reach different entry points: pay with three arguments calls pay, while
  // the form with an item name and count calls pay2. Each row therefore fixes both the choice of
  // entry point and the order of the arguments.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { QzAnalytics::profileSignIn("u1"); }, "Qzgame_Analytics_profileSignIn(u1)"},
      {[] { QzAnalytics::profileSignIn("wx", "u1"); }, "Qzgame_Analytics_profileSignIn2(wx,u1)"},
      {[] { QzAnalytics::profileSignOff(); }, "Qzgame_Analytics_profileSignOff()"},
      {[] { QzAnalytics::setPlayerLevel(12); }, "Qzgame_Analytics_setPlayerLevel(12)"},
      {[] { QzAnalytics::pay(6, 60.5, "wx"); }, "Qzgame_Analytics_pay(6,60.5,wx)"},
      {[] { QzAnalytics::pay(6, "skin", 2, 3.25, "wx"); }, "Qzgame_Analytics_pay2(6,skin,2,3.25,wx)"},
      {[] { QzAnalytics::buy("smoke", 3, 1.5); }, "Qzgame_Analytics_buy(smoke,3,1.5)"},
      {[] { QzAnalytics::use("smoke", 1, 1.5); }, "Qzgame_Analytics_use(smoke,1,1.5)"},
      {[] { QzAnalytics::bonus(8.88, 4); }, "Qzgame_Analytics_bonus(8.88,4)"},
      {[] { QzAnalytics::bonus("key", 2, 0, 5); }, "Qzgame_Analytics_bonus2(key,2,0,5)"},
      {[] { QzAnalytics::startLevel("3"); }, "Qzgame_Analytics_startLevel(3)"},
      {[] { QzAnalytics::finishLevel("3", "2048"); }, "Qzgame_Analytics_finishLevel(3,2048)"},
      {[] { QzAnalytics::failLevel("3", "64"); }, "Qzgame_Analytics_failLevel(3,64)"},
      {[] { QzAnalytics::eventNum("open"); }, "Qzgame_Analytics_event(open)"},
      {[] { QzAnalytics::eventNum("open", "home"); }, "Qzgame_Analytics_event2(open,home)"},
  };
  // The expected line is printed on failure, since all rows share this one check.
  for (const auto& [call, line] : cases) {
    call();
    EXPECT_TRUE(Recording::Called(line)) << line;
  }
}

TEST_F(SdkTest, AttributeEventsCopyEveryPairInOrderIntoANativeMapAndReleaseIt) {
  QzAnalytics::eventNum("merge", std::map<std::string, std::string>{{"level", "11"}, {"mode", "ball"}});
  // A vector is used here because a std::map would sort its keys. With z ahead of a, the expected
  // lines show that the given order is kept.
  QzAnalytics::eventValue("play", std::vector<std::pair<std::string, std::string>>{{"z", "1"}, {"a", "2"}}, 90);
  // The whole record is compared, which also fixes the sequence: create the map, set the pairs,
  // send the event, release the map. A release before the event would pass a dead handle. The
  // handles are 1 for the first event and 2 for the second.
  EXPECT_EQ(Recording::Calls(),
            "qzgame_cmap_init_str_str()=1\n"
            "qzgame_cmap_setValue_str_str(1,level,11)\n"
            "qzgame_cmap_setValue_str_str(1,mode,ball)\n"
            "Qzgame_Analytics_event3(merge,1)\n"
            "qzgame_cmap_cleanup(1)\n"
            "qzgame_cmap_init_str_str()=2\n"
            "qzgame_cmap_setValue_str_str(2,z,1)\n"
            "qzgame_cmap_setValue_str_str(2,a,2)\n"
            "Qzgame_Analytics_event4(play,2,90)\n"
            "qzgame_cmap_cleanup(2)\n");
  // Counts maps created but not yet released, so a leak shows up even if the lines above were to
  // change.
  EXPECT_EQ(Recording::LiveMaps(), 0);
}

TEST_F(SdkTest, AttributeCopyThatThrowsSendsNoEventAndStillReleasesTheMap) {
  // Attributes looked up by name as they are copied: an unknown name throws halfway through.
  const std::map<std::string, std::string> table = {{"level", "11"}};
  const std::vector<std::string> names = {"level", "unknown"};
  // The view is lazy: nothing is looked up here. The lookup runs while the binding walks the
  // range, so "level" is copied first and then "unknown" makes at() throw, with the native map
  // already created.
  auto attributes = names | std::views::transform([&](const std::string& n) {
                      return std::pair<std::string, std::string>(n, table.at(n));
                    });
  EXPECT_THROW(QzAnalytics::eventNum("merge", attributes), std::out_of_range);
  EXPECT_THROW(QzAnalytics::eventValue("merge", attributes, 5), std::out_of_range);
  EXPECT_FALSE(Recording::Called("Qzgame_Analytics_event3(merge,1)"));
  // Searched by name alone, so an event with any handle or value would be found.
  EXPECT_EQ(Recording::Calls().find("Qzgame_Analytics_event4"), std::string::npos);
  // Each failed call made a map of its own, handles 1 and 2, and both must be released while the
  // exception passes through.
  EXPECT_TRUE(Recording::Called("qzgame_cmap_cleanup(1)"));
  EXPECT_TRUE(Recording::Called("qzgame_cmap_cleanup(2)"));
  EXPECT_EQ(Recording::LiveMaps(), 0);
}
