#pragma once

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
  static void OpenFile(const std::string& path);

  // Every line so far is kept (bounded) for scenario checks and tests.
  static bool Contains(std::string_view text);
  static std::vector<std::string> Lines();
  static void ClearHistory();

 private:
  static void WriteAt(LogType type, std::string_view msg, bool debug);
};

}  // namespace engine
