/*
 * Drives the QzGames and QzUtils calls against the recording library, which logs each entry-point
 * call as a line and gives back the answers a test has set. A test registers a callback or sets an
 * answer, makes the call or has the library fire through Recording, then checks the C++ result,
 * the recorded line or both. Callbacks fire synchronously on the test's own thread, so no frame
 * has to pass between firing and checking. SdkTest resets the bindings and the recorder first, so
 * each test starts with an empty log.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/platform/sdk/QzUtils.h"
#include "game/platform/sdk/SdkFixture.h"

using qzgame::QzGames;

// Firing leaves the callback registered in the library, so both fires reach the binding side, and
// running once has to be the binding's doing.
TEST_F(SdkTest, SecondSplashListenerReplacesTheFirstAndRunsOnlyOnce) {
  std::vector<std::string> ran;
  QzGames::onSplashScreenFinish([&] { ran.push_back("first"); });
  QzGames::onSplashScreenFinish([&] { ran.push_back("second"); });
  Recording::FireListener("onSplashScreenFinish");
  Recording::FireListener("onSplashScreenFinish");
  EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(SdkTest, LifecycleListenersRunEveryTimeAndCanBeReplaced) {
  // The entry text must equal the name the library files the callback under. A misspelt one would
  // find no callback, fire nothing and leave first at 0.
  struct Case {
    const char* entry;
    std::function<void(std::function<void()>)> set;
  };
  const Case cases[] = {
      {"setOnBecameForegroundListener", [](auto l) { QzGames::setOnBecameForegroundListener(l); }},
      {"setOnBecameBackgroundListener", [](auto l) { QzGames::setOnBecameBackgroundListener(l); }},
      {"setOnAwakenListener", [](auto l) { QzGames::setOnAwakenListener(l); }},
      {"onPauseMusic", [](auto l) { QzGames::onPauseMusic(l); }},
      {"onResumeMusic", [](auto l) { QzGames::onResumeMusic(l); }},
  };
  for (const Case& c : cases) {
    int first = 0;
    int second = 0;
    c.set([&] { ++first; });
    Recording::FireListener(c.entry);
    // Two fires give first == 2, which tells a lasting listener from the run-once splash one.
    Recording::FireListener(c.entry);
    EXPECT_EQ(first, 2) << c.entry;
    // Replacing must drop the old listener: the next fire takes second to 1 while first stays at
    // 2.
    c.set([&] { ++second; });
    Recording::FireListener(c.entry);
    EXPECT_EQ(first, 2) << c.entry;
    EXPECT_EQ(second, 1) << c.entry;
    c.set(nullptr);
    Recording::FireListener(c.entry);  // an empty slot is skipped
    EXPECT_EQ(second, 1) << c.entry;
  }
}

TEST_F(SdkTest, ExitDialogAnswerRunsTheCallbackOnceWithTheChoice) {
  for (bool confirm : {true, false}) {
    std::vector<bool> answers;
    QzGames::openExitGame([&](bool isConfirmExit) { answers.push_back(isConfirmExit); });
    EXPECT_TRUE(Recording::Called("Qzgame_Games_openExitGame()"));
    Recording::FireExit(confirm);
    // The second fire sends the opposite choice, so a callback that ran again would leave two
    // different answers instead of one.
    Recording::FireExit(!confirm);
    EXPECT_EQ(answers, std::vector<bool>{confirm});
  }
}

TEST_F(SdkTest, GameServicesForwardAndAnswerWithTheLibrarysValues) {
  // Four different numbers, so that two swapped sides would show.
  Recording::Get<Recording_setInsets_t>("Recording_setInsets")(1, 44, 3, 34);
  const qzgame::Rect insets = QzGames::getSafeInsets();
  EXPECT_EQ(insets.left, 1);
  EXPECT_EQ(insets.top, 44);
  EXPECT_EQ(insets.right, 3);
  EXPECT_EQ(insets.bottom, 34);

  QzGames::showToast("已领取");
  QzGames::vibrate(30, 128);
  QzGames::cancelVibrate();
  EXPECT_TRUE(Recording::Called("Qzgame_Games_showToast(已领取)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Games_vibrate(30,128)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Games_cancelVibrate()"));

  // The 7 shows that any non-zero int counts as true, not just 1.
  for (int answer : {0, 1, 7}) {
    Recording::SetInt("isExitGame", answer);
    Recording::SetInt("isBadWord", answer);
    Recording::SetInt("hasVibrator", answer);
    EXPECT_EQ(QzGames::isExitGame(), answer != 0);
    EXPECT_EQ(QzGames::isBadWord("word"), answer != 0);
    EXPECT_EQ(QzGames::hasVibrator(), answer != 0);
  }
  EXPECT_TRUE(Recording::Called("Qzgame_Games_isBadWord(word)"));
}

TEST_F(SdkTest, PromotionEntryOnlyForAPositiveId) {
  const struct {
    int id;
    bool entry;
  } cases[] = {{0, false}, {-1, false}, {-5, false}, {1, true}, {9, true}};
  // Zero and negative ids must give a null pointer, so callers test the pointer and not the id.
  for (const auto& c : cases) {
    Recording::SetInt("fetchPromoteAppData", c.id);
    auto app = QzGames::fetchPromoteAppData("home");
    EXPECT_EQ(app != nullptr, c.entry) << c.id;
  }
  Recording::SetInt("fetchPromoteAppData", 9);
  // The library writes this one text into every buffer, which is why all four getters below return
  // the same string.
  Recording::SetText("合成大西瓜");
  Recording::SetInt("openPromoteApp", 1);
  auto app = QzGames::fetchPromoteAppData("home");
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->getTitle(), "合成大西瓜");
  EXPECT_EQ(app->getDesc(), "合成大西瓜");
  EXPECT_EQ(app->getPosition(), "合成大西瓜");
  EXPECT_EQ(app->getIconUrl(), "合成大西瓜");
  EXPECT_TRUE(app->open());
  EXPECT_TRUE(Recording::Called("Qzgame_Games_fetchPromoteAppData(home)"));
  // 9 is the id fetched above, carried along by the entry; 255 is the size the library was told it
  // may fill.
  EXPECT_TRUE(Recording::Called("Qzgame_Games_getPromoteAppTitle(9,255)"));
  EXPECT_TRUE(Recording::Called("Qzgame_Games_openPromoteApp(9)"));
}

// A library that fills every byte it is told it has, or hands back broken UTF-8, must not spill into the
// game: texts stop inside their buffer and come out valid.
TEST_F(SdkTest, NativeTextsStayInsideTheirBufferAndComeOutValidUtf8) {
  // With 5000 bytes on offer the library writes min(5000, 1023) = 1023 and adds no NUL, so the
  // binding has to end the text itself.
  Recording::SetText(std::string(5000, 'u'));
  const std::string id = QzGames::getUserId();
  EXPECT_TRUE(Recording::Called("Qzgame_Games_getUserId(1023)"));
  EXPECT_EQ(id, std::string(1023, 'u'));

  Recording::SetInt("fetchPromoteAppData", 3);
  auto app = QzGames::fetchPromoteAppData("home");
  ASSERT_NE(app, nullptr);
  EXPECT_EQ(app->getTitle(), std::string(255, 'u'));

  // Each broken sequence turns into one U+FFFD (EF BF BD), even when it is two or three bytes
  // long. The literal is split after \xFF because a hex escape would swallow the following b as
  // another digit.
  const struct {
    std::string raw;
    std::string clean;
  } cases[] = {
      {"abc", "abc"},
      {"金币", "金币"},
      {"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
      {"\xE9\x87", "\xEF\xBF\xBD"},                       // cut short inside a character
      {"\xC0\xAF", "\xEF\xBF\xBD"},                       // overlong form
      {"\xED\xA0\x80x", "\xEF\xBF\xBDx"},                 // a surrogate
      {"ok\xF0\x9F\x98\x80", "ok\xF0\x9F\x98\x80"},       // four bytes
  };
  for (const auto& c : cases) {
    Recording::SetText(c.raw);
    EXPECT_EQ(QzGames::getUserId(), c.clean) << c.raw;
    // Checks the cleaning directly as well as through getUserId above.
    EXPECT_EQ(qzgame::QzUtils::ValidUtf8(c.raw), c.clean) << c.raw;
  }
}

TEST_F(SdkTest, UtilitiesKeepTextsAndOffsetAddresses) {
  EXPECT_EQ(qzgame::QzUtils::CreateStringDelegate("红包"), "红包");
  EXPECT_EQ(qzgame::QzUtils::CreateString(nullptr), "");
  EXPECT_STREQ(qzgame::QzUtils::QZGAME_LIB, "qzgame");
  // Both results stay inside this array, which pointer arithmetic requires; the negative offset
  // leads from block + 8 back to its start.
  char block[16] = {};
  EXPECT_EQ(qzgame::QzUtils::IntPtrOffset(block, 8), block + 8);
  EXPECT_EQ(qzgame::QzUtils::IntPtrOffset(block + 8, -8), block);
}
