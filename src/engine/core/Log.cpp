#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <mutex>

#include "engine/core/Utf8.h"

namespace engine {

namespace {

struct LogState {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Listener>> listeners;
  // Ids only count up, so removing an old id twice cannot hit a listener added later.
  int nextId = 1;
  std::deque<std::string> history;
  // Null until the first write or settings change builds it.
  std::shared_ptr<spdlog::logger> logger;
  bool console = true;
  // The terminal shows warnings and errors (and Notice lines); the file keeps the running commentary.
  // An explicit level applies to both.
  spdlog::level::level_enum consoleLevel = spdlog::level::warn;
  spdlog::level::level_enum level = spdlog::level::info;
};

// Built on first use, so logging also works while other static objects are still being
// constructed.
LogState& State() {
  static LogState s;
  return s;
}

constexpr size_t kHistoryLimit = 20000;

// The caller must hold s.mutex. With neither console nor file the logger has no sinks, yet history
// and listeners go on working.
void RebuildLogger(LogState& s, std::shared_ptr<spdlog::sinks::sink> fileSink) {
  std::vector<spdlog::sink_ptr> sinks;
  if (s.console) {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(s.consoleLevel);
    sinks.push_back(console);
  }
  if (fileSink) {
    fileSink->set_level(s.level);
    sinks.push_back(fileSink);
  }
  auto logger = std::make_shared<spdlog::logger>("numbermerge", sinks.begin(), sinks.end());
  logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
  // The logger filters before its sinks do, so it must pass the lower of the two levels. With the
  // defaults, info and warn, it passes info: the file takes those lines and the console sink drops
  // them.
  logger->set_level(std::min(s.level, s.consoleLevel));
  logger->flush_on(spdlog::level::warn);
  s.logger = logger;
}

// Guarded by the mutex in LogState, like the rest; callers lock it first.
std::shared_ptr<spdlog::sinks::sink>& FileSink() {
  static std::shared_ptr<spdlog::sinks::sink> sink;
  return sink;
}

}  // namespace

void Log::Debug(std::string_view msg) { WriteAt(LogType::Log, msg, true); }

void Log::Write(LogType type, std::string_view msg) { WriteAt(type, msg, false); }

void Log::Notice(std::string_view msg) {
  WriteAt(LogType::Log, msg, false);
  LogState& s = State();
  bool print = false;
  {
    std::lock_guard lock(s.mutex);
    print = s.console && s.consoleLevel > spdlog::level::info && s.consoleLevel != spdlog::level::off;
  }
  if (print) {
    const std::string shown = Clean(msg);
    std::fprintf(stderr, "%s\n", shown.c_str());
  }
}

void Log::WriteAt(LogType type, std::string_view msg, bool debug) {
  LogState& s = State();
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(s.mutex);
    if (!s.logger) RebuildLogger(s, FileSink());
    const std::string shown = Clean(msg);
    switch (type) {
      case LogType::Log:
        if (debug) {
          s.logger->debug("{}", shown);
        } else {
          s.logger->info("{}", shown);
        }
        break;
      case LogType::Warning: s.logger->warn("{}", shown); break;
      default: s.logger->error("{}", shown); break;
    }
    s.history.emplace_back(msg.size() > kMaxLineBytes ? Excerpt(msg, kMaxLineBytes) : std::string(msg));
    if (s.history.size() > kHistoryLimit) s.history.pop_front();
    listeners.reserve(s.listeners.size());
    for (auto& [id, l] : s.listeners) listeners.push_back(l);
  }
  for (auto& l : listeners) l(msg, "", type);
}

int Log::AddListener(Listener l) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.listeners.emplace_back(s.nextId, std::move(l));
  return s.nextId++;
}

void Log::RemoveListener(int id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

// Names match exactly, including case; an unknown one leaves the levels and logger untouched.
bool Log::SetLevel(std::string_view level) {
  static const std::pair<std::string_view, spdlog::level::level_enum> kLevels[] = {
      {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug}, {"info", spdlog::level::info},
      {"warn", spdlog::level::warn},   {"error", spdlog::level::err},   {"off", spdlog::level::off}};
  for (auto& [name, lvl] : kLevels) {
    if (name == level) {
      LogState& s = State();
      std::lock_guard lock(s.mutex);
      s.level = lvl;
      s.consoleLevel = lvl;
      RebuildLogger(s, FileSink());
      return true;
    }
  }
  return false;
}

void Log::SetConsole(bool on) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.console = on;
  RebuildLogger(s, FileSink());
}

void Log::OpenFile(const std::string& path, size_t maxBytes, size_t keep) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  try {
    // The final false continues an existing file instead of rotating it on opening.
    FileSink() = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, keep, false);
  } catch (const spdlog::spdlog_ex&) {
    FileSink().reset();  // the log file is a convenience; play goes on without it
  }
  RebuildLogger(s, FileSink());
}

std::string Log::Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  static constexpr char kHex[] = "0123456789abcdef";
  for (char c : text) {
    // Plain char may be signed, which would make UTF-8 bytes negative and have them taken for
    // control characters.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7f) {
      out += c;
      continue;
    }
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // Two hex digits, high half first: 0x1b gives 1 and 11, written as \x1b.
        out += "\\x";
        out += kHex[u >> 4];
        out += kHex[u & 15];
    }
  }
  return out;
}

std::string Log::Excerpt(std::string_view text, size_t maxChars) {
  if (text.size() <= maxChars) return Utf8::Valid(text);
  return Utf8::Valid(text.substr(0, Utf8::CutPoint(text, maxChars))) + "… (" + std::to_string(text.size()) + " bytes)";
}

std::string Log::Clean(std::string_view msg) {
  return Escape(msg.size() > kMaxLineBytes ? Excerpt(msg, kMaxLineBytes) : Utf8::Valid(msg));
}

bool Log::Contains(std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (const auto& line : s.history) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> Log::Lines() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Returns a copy made under the lock, so the caller can walk it while other threads log.
  return {s.history.begin(), s.history.end()};
}

void Log::ClearHistory() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.history.clear();
}

}  // namespace engine
