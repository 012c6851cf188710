/*
 * Numbers the log priorities and gives their names; the native log hook receives the same numbers,
 * so changing a value changes how library lines are classed.
 */
#pragma once

#include <string_view>

namespace qzgame {

enum class LogPriority { Log = 0, Debug = 1, Info = 2, Warn = 3, Assert = 4, Error = 5, Exception = 6 };

constexpr std::string_view LogPriorityName(LogPriority p) {
  switch (p) {
    case LogPriority::Log: return "Log";
    case LogPriority::Debug: return "Debug";
    case LogPriority::Info: return "Info";
    case LogPriority::Warn: return "Warn";
    case LogPriority::Assert: return "Assert";
    case LogPriority::Error: return "Error";
    case LogPriority::Exception: return "Exception";
  }
  // Reached only by a number outside the enumerators.
  return "Log";
}

}  // namespace qzgame
