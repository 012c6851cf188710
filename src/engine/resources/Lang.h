#pragma once

#include <string>
#include <string_view>

namespace engine {

// The player-facing texts, one table per language (assets/lang/<code>.json: key → text), the same files
// in the desktop and the browser build. Chinese is the game's own language; English sits beside it.
class Lang {
 public:
  enum class Id { Zh, En };

  static Id current() { return current_; }
  static std::string_view Code(Id id) { return id == Id::Zh ? "zh" : "en"; }
  // "zh" or "en" (any case); false for anything else.
  static bool Parse(std::string_view code, Id* out);
  // Chinese for a locale name starting with "zh" (zh_CN.UTF-8, zh-TW), English for any other.
  static Id FromLocale(std::string_view locale);
  // LC_ALL, else LC_MESSAGES, else LANG (the first one set); the browser's navigator.language.
  static Id FromSystem();
  // At start-up: the command line's choice (empty: none), else the one kept in prefs.json, else the
  // system's. The command line's choice is not kept.
  static void Choose(std::string_view commandLine);
  // The settings key the player's choice is kept under.
  static bool OwnsPrefsKey(std::string_view key);
  // Switches at once: every text on screen that shows a table entry of the old language shows the same
  // entry of the new one, and every LanguageAware component is told; keep writes the choice to prefs.json.
  static void Set(Id id, bool keep);
  // During a switch: the new language's text for a whole entry of the old one; null for anything else.
  static const std::string* Rewrite(std::string_view oldText);

  // The text of key in the current language (Chinese when the current table lacks it; the key itself
  // when neither has it).
  static const std::string& Get(std::string_view key);
  // The same in language id: the log keeps the game's own words whatever the player reads.
  static const std::string& Get(std::string_view key, Id id);
  // Forgets the loaded tables (tests that change the assets folder).
  static void Reload();

 private:
  static inline Id current_ = Id::Zh;
};

// A component that shows table texts in a form of its own (a caption painted into a picture): told after
// each switch, it asks Lang::Rewrite for its new text.
class LanguageAware {
 public:
  virtual ~LanguageAware() = default;
  virtual void OnLanguageChanged() = 0;
};

// The player-facing text of key, e.g. Tr("settings") → "设置" or "Settings".
inline const std::string& Tr(std::string_view key) { return Lang::Get(key); }

}  // namespace engine
