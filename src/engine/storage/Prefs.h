#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Stored key/value settings: a small JSON file "prefs.json" in the data folder, rewritten atomically after
// every change (through SaveWriter: once at the end of a frame that changed any), because the game has no
// shutdown step it could rely on to flush it later. A key that is absent, or
// holds another kind of value, reads as the default.
class Prefs {
 public:
  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int v);
  static float GetFloat(std::string_view key, float def = 0);
  static void SetFloat(std::string_view key, float v);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view v);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Forgets what was read, so the next call reads the file again (tests change the data folder).
  static void Reload();

  // The file is rewritten whole on every change: one larger than this (far beyond what the game's
  // settings take) is kept aside like an unreadable one.
  static constexpr size_t kMaxFileBytes = 64 * 1024;
  // Which keys the game uses; others found in the file are dropped at the read, with one line. Without
  // it every key is kept.
  static void SetKnownKeys(std::function<bool(std::string_view)> known);
};

}  // namespace engine
