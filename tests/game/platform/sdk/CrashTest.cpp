/*
 * Checks what the crash bindings send to the native library for log messages, uncaught exceptions
 * and reports made by hand. After init, a message logged as an error or exception is split into
 * type, reason and stack, cleaned up and sent as one recorded line, which the helpers pick out of
 * the call record. Some tests go through the engine log and others call the handler directly,
 * where they need to supply a stack of their own. The tests also fix what must not be reported:
 * anything before init, the service's own lines, and automatic reports after a quitting one.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/platform/sdk/SdkFixture.h"

using qzgame::QzCrash;

namespace {

// The report line the bindings sent, or "" when none.
std::string LastReport() {
  const std::string calls = Recording::Calls();
  // Searched from the back, so several reports in one test can each be checked right after they
  // are made.
  const size_t at = calls.rfind("Qzgame_QzCrash_reportException2(");
  if (at == std::string::npos) return "";
  // The trace inside may hold ")\n" itself: the report ends with its quit flag.
  size_t end = std::min(calls.find(",0)\n", at), calls.find(",1)\n", at));
  // A flag that was not found is npos, the largest value, so min picks the one that was. Adding 3
  // keeps ",0)" and drops the line break after it.
  return end == std::string::npos ? calls.substr(at) : calls.substr(at, end + 3 - at);
}

// Counts automatic reports. The name searched for ends in "2(", so a report made by hand, which
// uses reportException(, does not add to it.
int ReportCount() {
  const std::string calls = Recording::Calls();
  int n = 0;
  for (size_t at = calls.find("Qzgame_QzCrash_reportException2("); at != std::string::npos;
       at = calls.find("Qzgame_QzCrash_reportException2(", at + 1)) {
    ++n;
  }
  return n;
}

}  // namespace

TEST_F(SdkTest, NothingIsCapturedBeforeInit) {
  engine::Log::Error("boom");
  // Calling the handler directly shows that it checks for init itself, apart from whether the log
  // hook is in place.
  QzCrash::OnLogMessage("boom", "", engine::LogType::Error);
  EXPECT_EQ(ReportCount(), 0);
  EXPECT_FALSE(QzCrash::isInitialized());
}

TEST_F(SdkTest, EngineErrorsAndExceptionsAreReportedWarningsAndLogsAreNot) {
  QzCrash::init();
  ASSERT_TRUE(QzCrash::isInitialized());
  engine::Log::Warn("a warning");
  engine::Log::Info("a line");
  EXPECT_EQ(ReportCount(), 0);

  // An error without the unhandled-exception prefix goes out whole as the reason, with the fixed
  // type EngineError. "Empty" takes the place of a missing stack.
  engine::Log::Error("配置表缺失");
  EXPECT_EQ(LastReport(), "Qzgame_QzCrash_reportException2(4,EngineError,配置表缺失,Empty,0)");
  EXPECT_TRUE(Recording::Called(
      "Qzgame_QzCrash_printLog(5,ReportException: EngineError 配置表缺失\n*********\nEmpty\n*********)"));

  // For the exception level the text is split at the first colon into type and reason, and line
  // breaks in the reason stay. Text with no such colon becomes the reason under the type
  // EngineException.
  engine::Log::Write(engine::LogType::Exception, "NullReferenceException: Object reference not set\n  to an instance");
  EXPECT_EQ(LastReport(),
            "Qzgame_QzCrash_reportException2(4,NullReferenceException,Object reference not set\n  to an instance,Empty,0)");
  engine::Log::Write(engine::LogType::Exception, "nothing parsable here");
  EXPECT_EQ(LastReport(), "Qzgame_QzCrash_reportException2(4,EngineException,nothing parsable here,Empty,0)");
  engine::Log::Write(engine::LogType::Assert, "assert fired");
  EXPECT_EQ(ReportCount(), 3) << "an assertion ranks below errors";
}

TEST_F(SdkTest, UnhandledExceptionErrorIsParsedIntoTypeReasonAndFrames) {
  QzCrash::init();
  // In the first row the type loses its namespace, the reason ends before the first " at ", and
  // each frame loses its offset and file part. A name that starts with a dot stays whole. In the
  // Lua row the frames begin after "stack traceback:" and their colons become dots, while the
  // reason keeps its own colons.
  const struct {
    std::string message;
    std::string report;
  } cases[] = {
      {"Unhandled Exception: System.InvalidOperationException: bad state at Game.Shop.Buy () [0x00000] in "
       "<filename unknown>:0  at Game.Shop.Click () [0x00000] in <filename unknown>:0",
       "Qzgame_QzCrash_reportException2(4,InvalidOperationException,bad state,Game.Shop.Buy ()\n"
       "Game.Shop.Click ()\n,0)"},
      {"Unhandled Exception: Oops: no frames here", "Qzgame_QzCrash_reportException2(4,Oops,no frames here,Empty,0)"},
      {"Unhandled Exception: .Hidden: detail", "Qzgame_QzCrash_reportException2(4,.Hidden,detail,Empty,0)"},
      {"Unhandled Exception: LuaScriptException: main.lua:3: bad stack traceback: [C]: in f [string]: in g",
       "Qzgame_QzCrash_reportException2(4,LuaScriptException,main.lua:3: bad ,[C]. in f\n[string]. in g\n,0)"},
      {"Unhandled exception without a type", "Qzgame_QzCrash_reportException2(4,EngineError,Unhandled exception "
                                             "without a type,Empty,0)"},
  };
  for (const auto& c : cases) {
    // The stack argument is empty, so the frames in the expected report can come from the message
    // alone.
    QzCrash::OnLogMessage(c.message, "", engine::LogType::Error);
    EXPECT_EQ(LastReport(), c.report) << c.message;
  }
}

// A report is itself written to the log, so without this filter it could come back as a new error
// and be reported again. The tag counts wherever it stands in the message, at the exception level
// too.
TEST_F(SdkTest, CrashServiceLinesAreNeverReportedBack) {
  QzCrash::init();
  engine::Log::Error("[BuglyAgent] <Log> ReportException: EngineError boom");
  QzCrash::OnLogMessage("before [BuglyAgent] <Log> after", "frame", engine::LogType::Exception);
  EXPECT_EQ(ReportCount(), 0);
}

TEST_F(SdkTest, StackLinesAreCleanedAndColonsRewritten) {
  QzCrash::init();
  // Paths are cut down to start at /Assets, and there the colon before the line number stays;
  // elsewhere colons become dots, so Shop.cs:12 turns into Shop.cs.12. Blank lines are dropped and
  // each kept frame ends in a line break. Frames of the log handler, of the generic collections
  // and of constructors are left out.
  const struct {
    std::string trace;
    std::string cleaned;
  } cases[] = {
      {"Game.Shop:Buy () (at /home/dev/Proj/Assets/Scripts/Shop.cs:12)",
       "Game.Shop.Buy () (at /Assets/Scripts/Shop.cs:12)\n"},
      {"Game.Shop:Buy () (at Shop.cs:12)", "Game.Shop.Buy () (at Shop.cs.12)\n"},
      {"  \n\nGame.A:B ()  \n   \n", "Game.A.B ()\n"},
      {"BuglyAgent:_OnLogCallbackHandler ()\nGame.A:B ()", "Game.A.B ()\n"},
      {"System.Collections.Generic.List`1:ForEach ()\nGame.A:.ctor ()\nGame.A:C ()", "Game.A.C ()\n"},
  };
  for (const auto& c : cases) {
    QzCrash::OnLogMessage("boom", c.trace, engine::LogType::Error);
    EXPECT_EQ(LastReport(), "Qzgame_QzCrash_reportException2(4,EngineError,boom," + c.cleaned + ",0)") << c.trace;
  }
}

TEST_F(SdkTest, UncaughtExceptionOfTheBaseTypeIsReportedWithItsFrames) {
  QzCrash::init();
  QzCrash::ExceptionRecord e;
  e.typeName = "Exception";
  e.isBaseType = true;
  e.message = "save failed";
  // Joined to the message after a line break and three asterisks.
  e.extraMessage = "disk full";
  // The first frame gets its parameters and a shortened path with forward slashes. A file that is
  // "unknown" or empty gives no "(at ...)" part, as the other two show.
  e.frames = {{"Game.Save", "Write", {{"String", "path"}, {"Int32", "size"}}, "C:\\dev\\Proj\\Assets\\Save.cs", 40},
              {"Game.Main", "Start", {}, "unknown", 0},
              {"Game.Main", "Awake", {}, "", 0}};
  // A null record is ignored.
  QzCrash::OnUncaughtException(nullptr);
  // A copy with isBaseType off: it must send nothing here, or such an exception would be reported
  // twice.
  QzCrash::ExceptionRecord derived = e;
  derived.typeName = "IOException";
  derived.isBaseType = false;
  QzCrash::OnUncaughtException(&derived);
  EXPECT_EQ(ReportCount(), 0) << "other types reach the report through the log hook";

  QzCrash::OnUncaughtException(&e);
  EXPECT_EQ(LastReport(),
            "Qzgame_QzCrash_reportException2(4,Exception,save failed\n***disk full,"
            "Game.Save.Write (String path, Int32 size) (at /Assets/Save.cs:40)\n"
            "Game.Main.Start ()\nGame.Main.Awake ()\n,0)");
}

TEST_F(SdkTest, QuittingUncaughtReportIsTheLastAutomaticOne) {
  QzCrash::init();
  // Turns the last field of the next automatic report from 0 to 1.
  QzCrash::setAutoQuitApplicationAfterReport(true);
  EXPECT_TRUE(QzCrash::autoQuitApplicationAfterReport());
  engine::Log::Error("first");
  EXPECT_EQ(LastReport(), "Qzgame_QzCrash_reportException2(4,EngineError,first,Empty,1)");
  // After a report with the quit flag, both automatic ways in are closed: the log hook here and
  // the uncaught handler below.
  engine::Log::Error("second");
  QzCrash::ExceptionRecord e{"Exception", true, "third", "", {}};
  QzCrash::OnUncaughtException(&e);
  EXPECT_EQ(ReportCount(), 1);

  // A report made by hand goes out all the same, unchanged.
  QzCrash::reportException("Manual", "why", "trace:1");
  EXPECT_TRUE(Recording::Called("Qzgame_QzCrash_reportException(4,Manual,why,trace:1)"));
}

TEST_F(SdkTest, PrintLogFormatsItsArgumentsAndSkipsAnEmptyFormat) {
  QzCrash::printLog(qzgame::LogPriority::Info, "");
  // A placeholder may be used twice. {2} has no argument and {x} is no number, so both stay in the
  // text as written.
  QzCrash::printLog(qzgame::LogPriority::Info, "{0} has {1} coins, {0}! {2} {x}", {"玩家", "30"});
  QzCrash::setUserSceneTag("shop");
  EXPECT_EQ(Recording::Calls(),
            "Qzgame_QzCrash_printLog(2,玩家 has 30 coins, 玩家! {2} {x})\n"
            "Qzgame_QzCrash_setUserSceneTag(shop)\n");
}

// A crash hook must survive whatever the log carries, a message of a megabyte included.
TEST_F(SdkTest, HugeExceptionMessagesAreParsedWithoutRunningOutOfStack) {
  QzCrash::init();
  // 1 << 20 is 1,048,576 characters. Matching that recursed once per character would use up the
  // stack on such a text.
  const std::string body(1 << 20, 'x');
  engine::Log::Write(engine::LogType::Exception, "BigException: " + body + "\nmore");
  EXPECT_EQ(LastReport(), "Qzgame_QzCrash_reportException2(4,BigException," + body + "\nmore,Empty,0)");
  // The " at " that starts the frames comes after the whole body, so the parser has to get across
  // all of it to split the reason from the stack.
  QzCrash::OnLogMessage("Unhandled Exception: Game.BigException: " + body + " at Game.A.B ()", "", engine::LogType::Error);
  EXPECT_EQ(LastReport(), "Qzgame_QzCrash_reportException2(4,BigException," + body + ",Game.A.B ()\n,0)");
}
