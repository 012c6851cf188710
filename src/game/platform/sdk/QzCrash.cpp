/*
 * Turns engine log messages and uncaught C++ exceptions into crash reports for the native library.
 * init installs a log listener and a terminate handler. A log message goes through OnLogMessage to
 * HandleLogError, which splits it into a name, a reason and extra frames; an exception goes
 * through TerminateHook to OnUncaughtException. Both paths end in Report, which cleans the trace,
 * logs it and calls the library. The atomic flags are shared by all of these, and both hooks
 * ignore everything until init has succeeded.
 */
#include "game/platform/sdk/QzCrash.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <optional>
#include <typeinfo>

#include "game/platform/sdk/NativeLibrary.h"

namespace qzgame {

namespace {

std::atomic<bool> _isInitialized{false};
// Set by Report after an uncaught report made with auto quit on; while it is true both hooks
// return early, so one crash does not bring a string of follow-up reports.
std::atomic<bool> _uncaughtAutoReportOnce{false};
std::atomic<bool> _autoQuitApplicationAfterReport{false};
constexpr LogPriority _autoReportLogLevel = LogPriority::Error;

// init and ResetForTests change the three values below under this lock. A logListener of 0 means
// that no listener is registered.
std::mutex hookMutex;
int logListener = 0;
std::terminate_handler previousTerminate = nullptr;
bool terminateHooked = false;

std::string Trim(std::string_view s) {
  // The cast matters: isspace is undefined for negative values, which a plain char can hold for
  // bytes above 127.
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return std::string(s);
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
  if (from.empty()) return s;
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // cannot loop for ever.
  for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size())) {
    s.replace(pos, from.size(), to);
  }
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view SkipBlanks(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  return s;
}

// The patterns "^(?<errorType>\S+):\s*(?<errorMessage>.*)" and, after the unhandled prefix and its blanks,
// "(?<exceptionName>\S+):\s*(?<exceptionDetail>.*)", matched by hand: a regex engine that backtracks by
// recursion runs out of stack on a long message, and this hook sees every message the game logs.
// The type is the leading run of non-blank characters up to its last ':' (not empty); the rest follows the
// blanks after that ':'.
bool SplitTypeColon(std::string_view s, std::string_view* type, std::string_view* rest) {
  // For "IOException: disk full" the run is "IOException:", the type "IOException" and the rest
  // "disk full". With "a:b: c" the last colon of the run counts, giving "a:b" and "c". "Disk
  // error: x" fails, since its first run "Disk" has no colon. On failure both outputs are left
  // untouched.
  size_t run = 0;
  while (run < s.size() && !std::isspace(static_cast<unsigned char>(s[run]))) ++run;
  const size_t colon = s.substr(0, run).rfind(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  *type = s.substr(0, colon);
  *rest = SkipBlanks(s.substr(colon + 1));
  return true;
}

constexpr std::string_view kUnhandledPrefix = "Unhandled Exception:";

// Arguments are inserted in one pass and not scanned again, so a "{1}" inside a message stays as
// it is. A placeholder without digits, without its closing brace or with an index past the
// arguments is copied literally: with three arguments "{2}" is replaced and "{3}" stays.
std::string FormatArgs(std::string_view format, std::initializer_list<std::string_view> args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '{') {
      size_t j = i + 1;
      size_t index = 0;
      while (j < format.size() && std::isdigit(static_cast<unsigned char>(format[j]))) {
        index = index * 10 + static_cast<size_t>(format[j] - '0');
        ++j;
      }
      if (j > i + 1 && j < format.size() && format[j] == '}' && index < args.size()) {
        out.append(*(args.begin() + index));
        i = j;
        continue;
      }
    }
    out.push_back(format[i]);
  }
  return out;
}

// Mono's frame lines: "Type:Method (args) (at path:line)".
bool DroppedFrame(std::string_view line) {
  return line.find("System.Collections.Generic.") != std::string_view::npos ||
         line.find("ShimEnumerator") != std::string_view::npos || line.starts_with("Bugly") ||
         line.find(".ctor") != std::string_view::npos;
}

// Falls back to the raw name when demangling fails; "St13runtime_error" becomes
// "std::runtime_error". The buffer comes from malloc, so it is copied into the result and then
// freed; free accepts null.
std::string Demangle(const char* name) {
  int status = 0;
  char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = (status == 0 && out) ? out : name;
  std::free(out);
  return result;
}

}  // namespace

void QzCrash::init() {
  try {
    std::lock_guard lock(hookMutex);
    if (!logListener) {
      logListener = engine::Log::AddListener(
          [](std::string_view text, std::string_view stack, engine::LogType type) { OnLogMessage(text, stack, type); });
    }
    // Hooking twice would store TerminateHook as its own predecessor and lose the real one, so a
    // repeated init skips this.
    if (!terminateHooked) {
      previousTerminate = std::set_terminate(&QzCrash::TerminateHook);
      terminateHooked = true;
    }
  } catch (...) {
    return;  // the flag stays false: nothing is captured
  }
  // Set last: messages that arrive while the hooks are being installed are still ignored.
  _isInitialized = true;
}

bool QzCrash::isInitialized() { return _isInitialized; }
bool QzCrash::autoQuitApplicationAfterReport() { return _autoQuitApplicationAfterReport; }
void QzCrash::setAutoQuitApplicationAfterReport(bool quit) { _autoQuitApplicationAfterReport = quit; }

void QzCrash::printLog(LogPriority priority, std::string_view format, std::initializer_list<std::string_view> args) {
  if (format.empty()) return;
  if (auto* print = NativeLibrary::Get<void(int32_t, const char*)>("Qzgame_QzCrash_printLog")) {
    // The formatted temporary lives until the end of this full expression, so its pointer is valid
    // throughout the call.
    print(static_cast<int32_t>(priority), FormatArgs(format, args).c_str());
  }
}

void QzCrash::setUserSceneTag(const std::string& userSceneTag) {
  if (auto* set = NativeLibrary::Get<void(const char*)>("Qzgame_QzCrash_setUserSceneTag")) set(userSceneTag.c_str());
}

// A direct report: it skips the trace cleaning, the initialized check and the once flag that apply
// to the hooks.
void QzCrash::reportException(const std::string& type, const std::string& msg, const std::string& traceback) {
  using ReportFn = void(int32_t, const char*, const char*, const char*);
  if (auto* report = NativeLibrary::Get<ReportFn>("Qzgame_QzCrash_reportException")) {
    report(kCrashCategory, type.c_str(), msg.c_str(), traceback.c_str());
  }
}

void QzCrash::OnLogMessage(std::string_view text, std::string_view stackTrace, engine::LogType type) {
  if (!_isInitialized) return;
  if (!text.empty() && text.find(kServiceLogMarker) != std::string_view::npos) return;
  if (_uncaughtAutoReportOnce) return;
  LogPriority priority;
  switch (type) {
    case engine::LogType::Error: priority = LogPriority::Error; break;
    case engine::LogType::Assert: priority = LogPriority::Assert; break;
    case engine::LogType::Warning: priority = LogPriority::Warn; break;
    case engine::LogType::Log: priority = LogPriority::Debug; break;
    case engine::LogType::Exception: priority = LogPriority::Exception; break;
    default: return;
  }
  // Log messages count as uncaught, so the level threshold in HandleLogError applies to them. The
  // empty name lets it choose one from the message.
  HandleLogError(priority, {}, std::string(text), std::string(stackTrace), true);
}

void QzCrash::HandleLogError(LogPriority priority, std::string name, const std::string& message,
                             std::string stackTrace, bool uncaught) {
  if (!_isInitialized || priority == LogPriority::Log) return;
  if (uncaught && priority < _autoReportLogLevel) return;

  std::string type;
  // Kept apart from an empty text: "FooException:" parses to an empty reason and is reported so,
  // while a message that does not parse has no reason and is reported whole.
  std::optional<std::string> reason;
  if (!message.empty()) {
    try {
      std::string_view found;
      std::string_view rest;
      if (priority == LogPriority::Exception && message.find("Exception") != std::string::npos) {
        if (SplitTypeColon(message, &found, &rest)) {
          type = Trim(found);
          reason = Trim(rest);
        }
      } else if (priority == LogPriority::Error && message.starts_with(kUnhandledPrefix)) {
        // Traced on "Unhandled Exception: System.IO.IOException: disk full at A:B () at C:D ()":
        // the type becomes "IOException", the reason "disk full", and the frames "A:B ()" and "C:D
        // ()" are added to the trace on lines of their own.
        if (SplitTypeColon(SkipBlanks(std::string_view(message).substr(kUnhandledPrefix.size())), &found, &rest)) {
          type = Trim(found);
          if (size_t dot = type.rfind('.'); dot != std::string::npos && dot > 0) type = type.substr(dot + 1);
          // Just the first line of the rest is parsed; without a line break find_first_of gives
          // npos and the whole rest is taken.
          const std::string detail = Trim(rest.substr(0, rest.find_first_of("\r\n")));
          std::string parsed = detail;
          if (size_t at = detail.find(" at "); at != std::string::npos && at > 0) {
            parsed = detail.substr(0, at);
            std::string frames = ReplaceAll(detail.substr(at + 3), " at ", "\n");
            frames = ReplaceAll(ReplaceAll(frames, "in <filename unknown>:0", ""), "[0x00000]", "");
            stackTrace = stackTrace + "\n" + Trim(frames);
          }
          constexpr std::string_view kTraceback = "stack traceback:";
          // The type has already lost its namespace here. The reason is cut again from the full
          // detail, replacing the cut at " at ", and a line break is put before each " [" so that
          // every bracketed Lua frame starts its own line.
          if (type == "LuaScriptException" && detail.find(".lua") != std::string::npos) {
            if (size_t tb = detail.find(kTraceback); tb != std::string::npos && tb > 0) {
              parsed = detail.substr(0, tb);
              const std::string frames = Trim(ReplaceAll(detail.substr(tb + kTraceback.size()), " [", " \n["));
              stackTrace = stackTrace + "\n" + frames;
            }
          }
          reason = parsed;
        }
      }
    } catch (...) {
      // A type found so far stays; a reason still being built is dropped.
    }
  }
  const std::string finalReason = reason.value_or(message);
  // A given name wins, then the parsed type, then the engine prefix with the priority's name.
  if (name.empty()) name = type.empty() ? std::string(kEnginePrefix) + std::string(LogPriorityName(priority)) : type;
  Report(uncaught, name, finalReason, std::move(stackTrace));
}

std::string QzCrash::CleanStackTrace(const std::string& trace) {
  std::string out;
  size_t start = 0;
  // The "<=" lets the last piece through when no line break ends it; start then passes the size
  // and the loop stops. An empty trace gives an empty result.
  while (start <= trace.size()) {
    size_t end = trace.find('\n', start);
    if (end == std::string::npos) end = trace.size();
    const std::string line = Trim(std::string_view(trace).substr(start, end - start));
    start = end + 1;
    if (line.empty() || DroppedFrame(line)) continue;
    // Used for searching only. Lowering byte by byte keeps the length, so positions found here
    // also fit the original line, whose letter case is kept in the output.
    const std::string lower = Lower(line);
    const size_t at = lower.find("(at");
    const size_t assets = lower.find("/assets/");
    // "Foo:Bar () (at C:/p/Assets/X.cs:12)" becomes "Foo.Bar () (at /Assets/X.cs:12)": the
    // machine's own path is cut, and the colon before the line number survives because the tail is
    // not replaced.
    if (at != std::string::npos && at > 0 && assets != std::string::npos && assets > 0) {
      out += ReplaceAll(line.substr(0, at), ":", ".") + "(at " + line.substr(assets);
    } else {
      out += ReplaceAll(line, ":", ".");
    }
    out += '\n';
  }
  return out;
}

void QzCrash::Report(bool uncaught, const std::string& name, const std::string& reason, std::string stackTrace) {
  if (name.empty()) return;
  if (stackTrace.empty()) {
    // The engine keeps no stack trace of its own to fall back on.
    stackTrace = "Empty";
  } else {
    try {
      stackTrace = CleanStackTrace(stackTrace);
    } catch (...) {
      // The assignment did not happen if cleaning threw, so the report goes on with the raw trace.
      printLog(LogPriority::Warn, "Error to parse the stack trace");
    }
  }
  printLog(LogPriority::Error, "ReportException: {0} {1}\n*********\n{2}\n*********", {name, reason, stackTrace});
  const bool quit = uncaught && _autoQuitApplicationAfterReport;
  // Updated before the library is called, so that with auto quit on, messages logged during that
  // call are already turned away.
  _uncaughtAutoReportOnce = uncaught ? _autoQuitApplicationAfterReport.load() : false;
  using ReportFn = void(int32_t, const char*, const char*, const char*, int32_t);
  if (auto* report = NativeLibrary::Get<ReportFn>("Qzgame_QzCrash_reportException2")) {
    report(kCrashCategory, name.c_str(), reason.c_str(), stackTrace.c_str(), quit ? 1 : 0);
  }
}

std::string QzCrash::FramesText(const std::vector<StackFrame>& frames) {
  std::string out;
  for (const StackFrame& f : frames) {
    if (!out.empty()) out += '\n';
    out += f.declaringType + "." + f.method;
    if (f.parameters.empty()) {
      out += " () ";
    } else {
      out += " (";
      for (size_t i = 0; i < f.parameters.size(); ++i) {
        if (i) out += ", ";
        out += f.parameters[i].first + " " + f.parameters[i].second;
      }
      out += ") ";
    }
    if (!f.fileName.empty() && Lower(f.fileName) != "unknown") {
      std::string path = ReplaceAll(f.fileName, "\\", "/");
      // The search respects case. A path that already begins with "/assets/" fails the test for a
      // position above 0 and is cut by the next branch to "assets/...".
      if (size_t pos = path.find("/assets/"); pos != std::string::npos && pos > 0) {
        path = path.substr(pos);
      } else if (size_t p2 = path.find("assets/"); p2 != std::string::npos && p2 > 0) {
        path = path.substr(p2);
      }
      out += "(at " + path + ":" + std::to_string(f.line) + ")";
    }
  }
  return out;
}

void QzCrash::OnUncaughtException(const ExceptionRecord* exception) {
  if (!exception) return;
  // Exceptions of derived types reach the report through the log hook.
  if (!exception->isBaseType) return;
  if (!_isInitialized || _uncaughtAutoReportOnce) return;
  const std::string reason = exception->extraMessage.empty()
                                 ? exception->message
                                 : exception->message + "\n***" + exception->extraMessage;
  Report(true, exception->typeName, reason, FramesText(exception->frames));
}

void QzCrash::TerminateHook() {
  // Null when terminate was called with no exception being handled; the hook then goes straight to
  // the previous handler.
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      ExceptionRecord record;
      record.typeName = Demangle(typeid(e).name());
      // typeid of the reference gives the dynamic type, so this is true for a plain std::exception
      // and false for any class derived from it.
      record.isBaseType = typeid(e) == typeid(std::exception);
      record.message = e.what();
      OnUncaughtException(&record);
    } catch (...) {
      // Not an exception object at all: nothing to report.
    }
  }
  std::terminate_handler next = previousTerminate;
  // The earlier handler normally ends the process. The comparison prevents endless recursion, and
  // abort covers a missing handler or one that returns, which a terminate handler must not do.
  if (next && next != &QzCrash::TerminateHook) next();
  std::abort();
}

void QzCrash::ResetForTests() {
  {
    std::lock_guard lock(hookMutex);
    if (logListener) engine::Log::RemoveListener(logListener);
    logListener = 0;
    // The old handler has to be put back before previousTerminate is cleared below.
    if (terminateHooked) std::set_terminate(previousTerminate);
    terminateHooked = false;
    previousTerminate = nullptr;
  }
  _isInitialized = false;
  _uncaughtAutoReportOnce = false;
  _autoQuitApplicationAfterReport = false;
}

}  // namespace qzgame
