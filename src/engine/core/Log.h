#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Assert, Exception };

// The game's log: console, a file in the data folder, and listeners that see every line.
class Log {
 public:
  using Listener = std::function<void(std::string_view message, std::string_view stack, LogType type)>;

  // Developer chatter: printed only at the "debug" level or below, still kept for Contains.
  static void Debug(std::string_view msg);
  static void Info(std::string_view msg) { Write(LogType::Log, msg); }
  static void Warn(std::string_view msg) { Write(LogType::Warning, msg); }
  static void Error(std::string_view msg) { Write(LogType::Error, msg); }
  static void Write(LogType type, std::string_view msg);
  // A line the player needs (where the save lives, what failed): on the terminal at the default
  // level too, where other info lines only go to the log file.
  static void Notice(std::string_view msg);

  // Listeners run on the thread that logs; they must not log themselves.
  static int AddListener(Listener l);
  static void RemoveListener(int id);

  // "trace", "debug", "info", "warn", "error", "off", for the terminal and the file alike (by default
  // the terminal shows warn and above, the file info and above); false for an unknown level.
  static bool SetLevel(std::string_view level);
  static void SetConsole(bool on);
  // Appends to path; at maxBytes the file becomes path.1 (path.1 becomes path.2, …, keeping `keep`).
  static void OpenFile(const std::string& path, size_t maxBytes = kFileBytes, size_t keep = kFilesKept);
  static constexpr size_t kFileBytes = 5u * 1024u * 1024u;
  static constexpr size_t kFilesKept = 3;

  // At most the first maxChars bytes of text (cut on a character boundary), with the full size after
  // it: for logging what a peer sent, which may be anything and of any size.
  static std::string Excerpt(std::string_view text, size_t maxChars = 200);
  // Control characters written visibly (\n, \x1b, …), so a logged reply can neither split a line nor
  // drive the terminal; UTF-8 text passes unchanged.
  static std::string Escape(std::string_view text);
  // What a line becomes on the terminal and in the file: invalid UTF-8 replaced, control characters
  // escaped, and at most kMaxLineBytes of it, so no peer or library can flood either with one line.
  static constexpr size_t kMaxLineBytes = 8 * 1024;
  static std::string Clean(std::string_view msg);

  // Every line so far is kept (bounded) for scenario checks and tests.
  static bool Contains(std::string_view text);
  static std::vector<std::string> Lines();
  static void ClearHistory();

 private:
  static void WriteAt(LogType type, std::string_view msg, bool debug);
};

}  // namespace engine
