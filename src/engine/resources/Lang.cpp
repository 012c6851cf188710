#include "engine/resources/Lang.h"

#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
// clang-format off
EM_JS(int, NmBrowserPrefersChinese, (), {
  var l = (typeof navigator !== 'undefined' && navigator.language) ? String(navigator.language) : '';
  return l.toLowerCase().indexOf('zh') === 0 ? 1 : 0;
});
// clang-format on
#endif

namespace engine {

namespace {

constexpr const char* kPrefsKey = "lang";

using Table = std::map<std::string, std::string, std::less<>>;

struct LangTables {
  bool loaded[2] = {false, false};
  Table table[2];
  std::set<std::string, std::less<>> missing;  // each missing key is logged once
};

LangTables& Tables() {
  static LangTables t;
  return t;
}

const Table& TableOf(Lang::Id id) {
  LangTables& t = Tables();
  const int i = static_cast<int>(id);
  if (!t.loaded[i]) {
    t.loaded[i] = true;
    const std::string path = "lang/" + std::string(Lang::Code(id));
    const auto text = Resources::LoadText(path);
    nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
      Log::Error("string table " + path + " is missing or not a JSON object");
    } else {
      for (auto& [k, v] : j.items()) {
        if (v.is_string()) t.table[i][k] = v.get<std::string>();
      }
    }
  }
  return t.table[i];
}

// Old text → new text of the switch in progress.
std::map<std::string, std::string, std::less<>>& Switching() {
  static std::map<std::string, std::string, std::less<>> m;
  return m;
}

void RewriteTexts(const Table& from, const Table& to) {
  // Texts that show a whole entry; texts put together from pieces are rebuilt by their screens.
  auto& byText = Switching();
  byText.clear();
  for (const auto& [k, v] : from) {
    if (auto it = to.find(k); it != to.end()) byText.emplace(v, it->second);
  }
  std::vector<LanguageAware*> aware;
  std::function<void(Transform&)> walk = [&](Transform& t) {
    for (Text* text : t.gameObject().GetComponents<Text>()) {
      if (auto it = byText.find(text->text); it != byText.end()) text->text = it->second;
    }
    for (LanguageAware* a : t.gameObject().GetComponents<LanguageAware>()) aware.push_back(a);
    for (Transform* c : t.children()) walk(*c);
  };
  for (GameObject* root : World::Get().roots()) walk(root->transform());
  for (LanguageAware* a : aware) a->OnLanguageChanged();
  byText.clear();
}

}  // namespace

bool Lang::Parse(std::string_view code, Id* out) {
  std::string c(code);
  for (char& ch : c) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (c == "zh") return *out = Id::Zh, true;
  if (c == "en") return *out = Id::En, true;
  return false;
}

Lang::Id Lang::FromLocale(std::string_view locale) {
  return locale.size() >= 2 && std::tolower(static_cast<unsigned char>(locale[0])) == 'z' &&
                 std::tolower(static_cast<unsigned char>(locale[1])) == 'h'
             ? Id::Zh
             : Id::En;
}

Lang::Id Lang::FromSystem() {
#if defined(__EMSCRIPTEN__)
  return NmBrowserPrefersChinese() ? Id::Zh : Id::En;
#else
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(name); v && *v) return FromLocale(v);
  }
  return Id::En;
#endif
}

bool Lang::OwnsPrefsKey(std::string_view key) { return key == kPrefsKey; }

void Lang::Choose(std::string_view commandLine) {
  Id id = Id::Zh;
  if (!commandLine.empty() && Parse(commandLine, &id)) {
    current_ = id;
  } else if (Parse(Prefs::GetString(kPrefsKey), &id)) {
    current_ = id;
  } else {
    current_ = FromSystem();
  }
  Log::Debug("language: " + std::string(Code(current_)));
}

void Lang::Set(Id id, bool keep) {
  if (keep) Prefs::SetString(kPrefsKey, Code(id));
  if (id == current_) return;
  const Id old = current_;
  current_ = id;
  RewriteTexts(TableOf(old), TableOf(id));
  Log::Info("language: " + std::string(Code(id)));
}

const std::string* Lang::Rewrite(std::string_view oldText) {
  const auto& m = Switching();
  auto it = m.find(oldText);
  return it == m.end() ? nullptr : &it->second;
}

const std::string& Lang::Get(std::string_view key) { return Get(key, current_); }

const std::string& Lang::Get(std::string_view key, Id id) {
  const Table& now = TableOf(id);
  if (auto it = now.find(key); it != now.end()) return it->second;
  const Table& zh = TableOf(Id::Zh);
  if (auto it = zh.find(key); it != zh.end()) return it->second;
  LangTables& t = Tables();
  auto [it, added] = t.missing.emplace(key);
  if (added) Log::Warn("no text for " + std::string(key));
  return *it;
}

void Lang::Reload() {
  LangTables& t = Tables();
  t.loaded[0] = t.loaded[1] = false;
  t.table[0].clear();
  t.table[1].clear();
}

}  // namespace engine
