#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/platform/android/AdControl.h"
#include "game/platform/android/AndroidControl.h"
#include "game/platform/android/HostBridge.h"
#include "game/platform/android/RecordingHost.h"
#include "game/platform/android/SimulatedHost.h"
#include "support/GameTest.h"

using game::AdControl;
using game::AndroidControl;
using game::HostBridge;
using game::RecordingHost;

namespace {

class AdBridge : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::Log::ClearHistory();
  }
  static std::string LastCall(const RecordingHost& host) {
    if (host.calls().empty()) return "";
    const auto& c = host.calls().back();
    return HostBridge::Describe(c.method, c.args);
  }
  static bool NoVideoSlotFilled() {
    auto& bridge = AndroidControl::Instance();
    return !bridge.AdCompleteCallback && !bridge.AdCloseCallback && !bridge.AdErrorCallback;
  }
};

TEST_F(AdBridge, EveryRequestReachesTheHostWithItsArguments) {
  RecordingHost& host = RecordingHost::Install();
  struct Case {
    std::function<void(AdControl&)> request;
    std::string call;
  };
  // Method names are spelled as the host expects them, even where they differ from the game's own,
  // as in HideBanner. An empty placement is left out of the arguments rather than sent as an empty
  // string, and the null passed to ShowMessageAdWithDP is not sent at all.
  const std::vector<Case> cases = {
      {[](AdControl& a) { a.ShowRwAd("gold_video", [] {}); }, "showRwAd(\"gold_video\")"},
      {[](AdControl& a) { a.ShowRwAd("", [] {}); }, "showRwAd()"},
      {[](AdControl& a) { a.ShowIntAd("level_win"); }, "showIntAd(\"level_win\")"},
      {[](AdControl& a) { a.ShowIntAd(""); }, "showIntAd()"},
      {[](AdControl& a) { a.ShowMessageAdWithDP("msg", nullptr, -1, 440); }, "showMessageAdWithDP(\"msg\", -1, 440)"},
      {[](AdControl& a) { a.HideMessageAd(); }, "hideMessageAd()"},
      {[](AdControl& a) { a.ShowBanner(); }, "showBanner()"},
      {[](AdControl& a) { a.CloseBanner(); }, "HideBanner()"},
      {[](AdControl& a) { a.ShowSplash(); }, "showSplash()"},
      {[](AdControl& a) { a.MoNiKiaping(); }, "MoNiChapin()"},
      {[](AdControl& a) { a.RemindTomorrow(); }, "addCalendar()"},
      {[](AdControl& a) { a.SendEvent("hbyu"); }, "umengOnEvent(\"hbyu\")"},
      {[](AdControl& a) { a.SendEvent("packetp", "3"); }, "umengOnEvent(\"packetp\", \"3\")"},
      {[](AdControl& a) { a.Vibrate(0.5f); }, "vibrate()"},
      {[](AdControl& a) { a.GetServerMessage("hcq", [] {}, [] {}); }, "GetExtraParams(\"hcq\")"},
  };
  for (const auto& c : cases) {
    host.Clear();
    c.request(AdControl::Instance());
    // Exactly one call, so a request that also triggered another host method would fail here.
    ASSERT_EQ(host.calls().size(), 1u) << c.call;
    EXPECT_EQ(LastCall(host), c.call);
  }
}

TEST_F(AdBridge, AnswerGoesToTheLatestRequestAndOnlyItsOutcome) {
  RecordingHost& host = RecordingHost::Install();
  std::vector<std::string> ran;
  // The name is copied into each callback, because they run after this lambda has returned and its
  // parameter is gone; ran outlives them and is held by reference.
  auto request = [&](const std::string& who) {
    AdControl::Instance().ShowRwAd(
        "gold_video", [&ran, who] { ran.push_back(who + " complete"); }, [&ran, who] { ran.push_back(who + " close"); },
        [&ran, who] { ran.push_back(who + " fail"); });
  };

  request("first");
  request("second");
  host.CompleteVideo();
  // The first request's callback was replaced unanswered, so it never runs.
  EXPECT_EQ(ran, (std::vector<std::string>{"second complete"}));
  EXPECT_TRUE(engine::Log::Contains("AndroidControl call succ"));
  // Completion leaves close and fail waiting: the protocol has no request id.
  EXPECT_TRUE(AndroidControl::Instance().AdCloseCallback);
  EXPECT_TRUE(AndroidControl::Instance().AdErrorCallback);

  ran.clear();
  // Replaces the close and fail callbacks that the second request left behind; otherwise the close
  // below would be reported as the second's.
  request("third");
  host.CloseVideo();
  EXPECT_EQ(ran, (std::vector<std::string>{"third close"}));  // closed early: no reward
  // Closing emptied only the close slot, so a later failure report still reaches the third
  // request.
  host.FailVideo();
  EXPECT_EQ(ran, (std::vector<std::string>{"third close", "third fail"}));
}

TEST_F(AdBridge, ReportWithNothingStoredOnlyLogs) {
  RecordingHost::Install();
  struct Case {
    const char* report;
    const char* line;  // empty: no line of its own
  };
  const Case cases[] = {{"CompleteCallback", "AndroidControl call succ"},
                        {"ErrorCallback", "AndroidControl call Fail"},
                        {"SkipCallback", "AndroidControl call Fail"},
                        {"CloseCallback", ""},
                        {"MessageCallBack", ""},
                        {"ADMessageCallBack", ""}};
  for (const auto& c : cases) {
    engine::Log::ClearHistory();
    // Sent straight to the bridge without any request before it, so every slot is empty. Calling
    // an empty std::function would throw, and the check for "threw" below would find it.
    HostBridge::Deliver(HostBridge::kAdBridge, c.report);
    if (*c.line) {
      EXPECT_TRUE(engine::Log::Contains(c.line)) << c.report;
    }
    EXPECT_FALSE(engine::Log::Contains("threw")) << c.report;
  }
  // An unknown report name is refused with false.
  EXPECT_FALSE(AndroidControl::Instance().OnHostMessage("NoSuchReport", ""));
}

TEST_F(AdBridge, CallbackIsTakenOutOfItsSlotBeforeItRuns) {
  RecordingHost& host = RecordingHost::Install();
  int granted = 0;
  // A reward handler that at once asks for the next video keeps that request's callback.
  AdControl::Instance().ShowRwAd("gem_video", [&] {
    ++granted;
    AdControl::Instance().ShowRwAd("gold_video", [&] { granted += 10; });
  });
  host.CompleteVideo();
  EXPECT_EQ(granted, 1);
  host.CompleteVideo();
  // The second reward adds 10 to the 1 already granted. Had the slot been emptied after the
  // handler ran, the request made inside it would have been wiped and the count would stay at 1.
  EXPECT_EQ(granted, 11);
  host.CompleteVideo();  // nothing left
  EXPECT_EQ(granted, 11);

  // A handler that throws is logged, and its slot does not grant again.
  AdControl::Instance().ShowRwAd("gem_video", [&] {
    ++granted;
    throw std::runtime_error("boom");
  });
  host.CompleteVideo();
  // The slot was emptied before the throw, so this second report grants nothing: 11 + 1 gives 12,
  // not 13.
  host.CompleteVideo();
  EXPECT_EQ(granted, 12);
  EXPECT_TRUE(engine::Log::Contains("CompleteCallback callback threw: boom"));
}

TEST_F(AdBridge, ServerParameterReply) {
  RecordingHost& host = RecordingHost::Install();
  struct Case {
    std::string reply;
    bool succeeded;
  };
  // A reply with text counts as success, an empty one as failure.
  const Case cases[] = {{"5#3", true}, {"", false}};
  for (const auto& c : cases) {
    std::string seen = "-";
    bool failed = false;
    auto& bridge = AndroidControl::Instance();
    AdControl::Instance().GetServerMessage(
        "hcq", [&] { seen = bridge.serverMessage; }, [&] { failed = true; });
    host.AnswerExtraParams(c.reply);
    EXPECT_EQ(seen, c.succeeded ? c.reply : "-") << c.reply;
    EXPECT_EQ(failed, !c.succeeded) << c.reply;
    EXPECT_EQ(bridge.serverMessage, "");
    // Success empties this slot. After a failed reply it stays filled until the next request
    // replaces it.
    EXPECT_EQ(!bridge.AdSetServerMessageback, c.succeeded);
  }
  EXPECT_TRUE(engine::Log::Contains("没有取到数据 执行弹广告"));
  EXPECT_TRUE(engine::Log::Contains("没有取到数据 执行结束"));
}

TEST_F(AdBridge, ReportFromAnotherThreadRunsOnTheMainThreadNextFrame) {
  RecordingHost& host = RecordingHost::Install();
  std::thread::id ranOn;
  AdControl::Instance().ShowRwAd("key_video", [&] { ranOn = std::this_thread::get_id(); });
  std::thread phone([&] { host.CompleteVideo(); });
  // Joining first ensures that the report has been handed over before the check, and that ranOn is
  // not read while the other thread could still be at work.
  phone.join();
  // A default thread id means that the callback has not run yet: the report is only queued until
  // the next frame.
  EXPECT_EQ(ranOn, std::thread::id());
  engine::World::Get().Frame(1.0f / 60);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(AdBridge, SimulatedHostEndsEveryVideoAtOnce) {
  struct Case {
    const char* mode;
    const char* outcome;
  };
  const Case cases[] = {{"ok", "complete"}, {"videos-close", "close"}, {"videos-fail", "fail"}};
  for (const auto& c : cases) {
    // Setting a mode also puts the simulated host in use, so the request below is answered before
    // ShowRwAd returns and no frame is needed.
    ASSERT_TRUE(game::SimulatedHost::SetMode(c.mode));
    std::vector<std::string> ran;
    AdControl::Instance().ShowRwAd(
        "gold_video", [&] { ran.push_back("complete"); }, [&] { ran.push_back("close"); },
        [&] { ran.push_back("fail"); });
    EXPECT_EQ(ran, std::vector<std::string>{c.outcome}) << c.mode;
    // All three slots are empty after one outcome, whereas with the recording host a completion
    // leaves close and fail filled.
    EXPECT_TRUE(NoVideoSlotFilled()) << c.mode;
  }
  EXPECT_TRUE(engine::Log::Contains("host call: showRwAd(\"gold_video\")"));
  EXPECT_FALSE(game::SimulatedHost::SetMode("sometimes"));
  // A refused mode changes nothing, so the last one from the loop above is still set.
  EXPECT_EQ(game::SimulatedHost::Mode(), game::HostSimMode::VideosFail);
}

TEST_F(AdBridge, OffThePhoneInterstitialAndVibrationRunNoPendingReward) {
  bool granted = false;
  // As if a video were still unanswered.
  AndroidControl::Instance().AdCompleteCallback = [&] { granted = true; };
  // No recording host is installed in this test, so these calls go to the default host, which logs
  // them. None of them is a video answer, so the waiting reward must stay in its slot.
  AdControl::Instance().ShowIntAd("level_win");
  AdControl::Instance().Vibrate(0.5f);
  AdControl::Instance().SendEvent("luckyu");
  EXPECT_FALSE(granted);
  EXPECT_TRUE(engine::Log::Contains("host call: showIntAd(\"level_win\")"));
  EXPECT_TRUE(engine::Log::Contains("host call: vibrate()"));
  EXPECT_TRUE(engine::Log::Contains("host call: umengOnEvent(\"luckyu\")"));
}

}  // namespace
