#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/platform/sdk/LogPriority.h"

namespace qzgame {

// Crash capture: the engine's error log and uncaught exceptions, their traces cleaned, reported to the
// library's crash service. Log lines may come from any thread; the capture runs on the thread that logged.
class QzCrash {
 public:
  static constexpr int kCrashCategory = 4;
  static constexpr int EXCEPTION_TYPE_UNCAUGHT = 1;
  static constexpr int EXCEPTION_TYPE_CAUGHT = 2;
  // The crash service marks its own log lines with this; they are never reported back to it.
  static constexpr std::string_view kServiceLogMarker = "[BuglyAgent] <Log>";
  // The name of a report that names no type: this prefix and the priority's name.
  static constexpr std::string_view kEnginePrefix = "Engine";

  // One frame of an exception's own trace.
  struct StackFrame {
    std::string declaringType;
    std::string method;
    std::vector<std::pair<std::string, std::string>> parameters;  // type name, parameter name
    std::string fileName;
    int line = 0;
  };
  // What an uncaught exception carries to the report.
  struct ExceptionRecord {
    std::string typeName;
    bool isBaseType = false;  // of exactly the base exception type
    std::string message;
    std::string extraMessage;
    std::vector<StackFrame> frames;
  };

  // Registers the log hook and the process's uncaught-exception hook.
  static void init();
  static bool isInitialized();
  static bool autoQuitApplicationAfterReport();
  static void setAutoQuitApplicationAfterReport(bool quit);

  // Writes the text, {0}, {1}… replaced by the arguments, to the library's log; nothing for an empty format.
  static void printLog(LogPriority priority, std::string_view format, std::initializer_list<std::string_view> args = {});
  static void setUserSceneTag(const std::string& userSceneTag);
  static void reportException(const std::string& type, const std::string& msg, const std::string& traceback);

  // The hooks, callable directly: an engine log message, and an uncaught exception (null: none).
  static void OnLogMessage(std::string_view text, std::string_view stackTrace, engine::LogType type);
  static void OnUncaughtException(const ExceptionRecord* exception);

  // Forgets the hooks and every flag, for a fresh start in tests.
  static void ResetForTests();

 private:
  static void HandleLogError(LogPriority priority, std::string name, const std::string& message,
                             std::string stackTrace, bool uncaught);
  static void Report(bool uncaught, const std::string& name, const std::string& reason, std::string stackTrace);
  static std::string CleanStackTrace(const std::string& trace);
  static std::string FramesText(const std::vector<StackFrame>& frames);
  static void TerminateHook();
};

}  // namespace qzgame
