/*
 * Runs the bindings against the real desktop library instead of the recording one, and against a
 * library that cannot be found. The desktop library answers from a worker thread, so its callbacks
 * arrive only when the main loop runs frames, which a helper does until a condition holds. The
 * tests check its plain "nothing there" answers, what it writes to the game's log, how it is
 * located, and how an environment variable makes it offer ads.
 */
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "game/platform/sdk/QzAnalytics.h"
#include "game/platform/sdk/SdkLoader.h"
#include "game/platform/sdk/SdkFixture.h"

using qzgame::QzAds;
using qzgame::QzGames;

namespace {

// Counts lines, not occurrences: a line that holds the text twice adds one.
int CountLines(const std::string& text) {
  int n = 0;
  for (const std::string& line : engine::Log::Lines()) n += line.find(text) != std::string::npos;
  return n;
}

// The desktop library answers from its own worker thread: run frames until it has (bounded, not timed).
template <class Pred>
bool FramesUntil(Pred done) {
  // At most 2000 frames with a pause of at least 1 ms each, so a lost answer fails the test
  // instead of hanging it. The pause gives the worker time to run.
  for (int i = 0; i < 2000 && !done(); ++i) {
    engine::World::Get().Frame(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Asked once more, so an answer that came with the very last frame still counts.
  return done();
}

}  // namespace

TEST_F(SdkTest, DesktopLibraryAnswersNoneEverywhere) {
  UseDesktop();
  EXPECT_FALSE(QzAds::isAdReady("jxyy_yxxf"));
  EXPECT_FALSE(QzAds::isAdReady("jxyy_hdjb", "video"));
  EXPECT_EQ(QzAds::fetchNativeAdData("feed"), nullptr);
  EXPECT_EQ(QzAds::getLoadedNativeAdDataCount("feed"), 0);
  EXPECT_EQ(QzGames::getUserId(), "");
  EXPECT_EQ(QzGames::fetchPromoteAppData("home"), nullptr);
  EXPECT_FALSE(QzGames::isExitGame());
  EXPECT_FALSE(QzGames::hasVibrator());
  EXPECT_FALSE(QzGames::isBadWord("任何"));
  const qzgame::Rect insets = QzGames::getSafeInsets();
  EXPECT_EQ(insets.left + insets.top + insets.right + insets.bottom, 0);
  EXPECT_TRUE(qzgame::NativeLibrary::IsOpen());
}

TEST_F(SdkTest, DesktopLibraryWritesToastsEventsAndCrashReportsToTheGamesLog) {
  UseDesktop();
  QzGames::showToast("金币不足");
  qzgame::QzAnalytics::eventNum("merge", std::map<std::string, std::string>{{"level", "11"}, {"mode", "ball"}});
  EXPECT_TRUE(engine::Log::Contains("Toast: 金币不足"));
  EXPECT_TRUE(engine::Log::Contains("qzgame: event merge {level=11, mode=ball}"));

  qzgame::QzCrash::init();
  engine::Log::Error("存档写入失败");
  // The report comes back as the crash service's own lines, which are not reported again.
  EXPECT_EQ(CountLines("ReportException: EngineError 存档写入失败"), 1);
  EXPECT_EQ(CountLines("crash report (category 4): EngineError: 存档写入失败"), 1);
}

TEST_F(SdkTest, DesktopLibraryAsksForTheAppThreadFromItsWorkerAndAnswersOnTheMainThread) {
  UseDesktop();
  qzgame::SdkLoader::init();
  EXPECT_TRUE(engine::Log::Contains("qzgame: desktop library started"));

  bool splashOnMain = false;
  bool splashDone = false;
  QzGames::onSplashScreenFinish([&] {
    splashOnMain = engine::MainThreadQueue::IsMainThread();
    splashDone = true;
  });
  // The callback stores 0 or 1, so -1 means that no answer has come yet.
  int opened = -1;
  QzAds::openAd("level_fail_video", [&](bool ok) { opened = ok; });
  bool exitAnswered = false;
  // Starts as the opposite of the expected answer, so a callback that never set it could not pass.
  bool confirmed = true;
  QzGames::openExitGame([&](bool c) {
    exitAnswered = true;
    confirmed = c;
  });
  // No frame has run so far, so this holds however quickly the worker answers.
  EXPECT_FALSE(splashDone) << "the answer waits for the main thread's dispatch";
  ASSERT_TRUE(FramesUntil([&] { return splashDone && opened != -1 && exitAnswered; }));
  EXPECT_TRUE(splashOnMain);
  EXPECT_EQ(opened, 0) << "no ad on the desktop";
  EXPECT_FALSE(confirmed);
  EXPECT_TRUE(QzAds::s_openAdResultCallbacks.empty());
}

TEST_F(SdkTest, MissingLibraryOrEntryPointGivesOneLogLineAndTheNoneAnswer) {
  qzgame::NativeLibrary::UseFile("/nonexistent/libqzgame.so");
  // Repeated so that the log count below can show that a failed load is reported once and not on
  // every call.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(QzAds::isAdReady("jxyy_yxxf"));
    EXPECT_EQ(QzAds::fetchNativeAdData("feed"), nullptr);
    EXPECT_EQ(QzGames::getUserId(), "");
    // With no library to answer, the callbacks are simply handed over; the call must return
    // normally.
    QzAds::openAd("a", [](bool) {}, [](bool) {});
    qzgame::SdkLoader::init();
  }
  EXPECT_FALSE(qzgame::NativeLibrary::IsOpen());
  EXPECT_EQ(CountLines("native library libqzgame.so not found"), 1);

  // Now the library opens but lacks one entry point, which is a separate failure with its own
  // single log line.
  UseDesktop();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(qzgame::NativeLibrary::Symbol("Qzgame_EntryptInt_protect"), nullptr);
  EXPECT_EQ(CountLines("native entry point Qzgame_EntryptInt_protect missing"), 1);
}

TEST_F(SdkTest, LibraryIsFoundByNameBesideTheProgramOrInItsBuildFolder) {
  // Drops the file chosen before, so the next call has to search for the library by itself.
  qzgame::NativeLibrary::Reset();
  EXPECT_FALSE(QzAds::isAdReady("jxyy_yxxf"));
  // Needed because a missing library would also have answered false above.
  EXPECT_TRUE(qzgame::NativeLibrary::IsOpen());
  EXPECT_FALSE(engine::Log::Contains("not found"));
  // The desktop library's own answer: none, and it says it is the desktop one.
  qzgame::SdkLoader::init();
  EXPECT_TRUE(engine::Log::Contains("qzgame: desktop library started"));
}

TEST_F(SdkTest, DesktopLibraryOffersTheAdsATesterNames) {
  UseDesktop();
  qzgame::SdkLoader::init();
  ::setenv("QZGAME_ADS_READY", "jxyy_hdjb,level_fail_video", 1);
  // The variable is set after init, so the library must look at it when asked and not just when it
  // starts.
  EXPECT_TRUE(QzAds::isAdReady("jxyy_hdjb"));
  EXPECT_FALSE(QzAds::isAdReady("jxyy_yxxf"));
  int opened = -1;
  int rewarded = -1;
  QzAds::openAd("level_fail_video", [&](bool ok) { opened = ok; }, [&](bool reward) { rewarded = reward; });
  // Kept in a variable and asserted only at the end: an assertion that fails here would leave the
  // test with the environment variable still set for the tests after it.
  const bool answered = FramesUntil([&] { return rewarded != -1; });
  ::setenv("QZGAME_ADS_READY", "*", 1);
  // The star offers a placement that the list above had refused.
  EXPECT_TRUE(QzAds::isAdReady("jxyy_yxxf"));
  ::unsetenv("QZGAME_ADS_READY");
  EXPECT_FALSE(QzAds::isAdReady("jxyy_hdjb"));
  ASSERT_TRUE(answered);
  // The loop waited for the close answer alone, so this also shows that the open result had
  // arrived by then.
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(rewarded, 1);
}
