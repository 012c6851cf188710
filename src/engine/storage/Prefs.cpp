#include "engine/storage/Prefs.h"

#include <cstdint>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Application.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRead.h"
#include "engine/storage/SaveWriter.h"

namespace engine {

namespace {

struct PrefsState {
  std::filesystem::path file;  // what `values` was read from
  nlohmann::json values = nlohmann::json::object();
  bool loaded = false;
  bool keepFile = false;  // an unreadable file that could not be moved aside: never written over
  std::function<bool(std::string_view)> known;
};

PrefsState& PrefsStore() {
  static PrefsState s;
  return s;
}

std::filesystem::path PrefsFile() { return Application::persistentDataPath() / "prefs.json"; }

nlohmann::json& Values() {
  PrefsState& s = PrefsStore();
  const std::filesystem::path file = PrefsFile();
  if (s.loaded && s.file == file) return s.values;
  s.loaded = true;
  s.keepFile = false;
  s.file = file;
  s.values = nlohmann::json::object();
  SaveWriter::Flush();  // read back what was set, not what the writer has got to
  std::string text, error;
  const auto status = AtomicFile::Read(file, &text, &error, Prefs::kMaxFileBytes);
  if (status == AtomicFile::ReadStatus::Missing || (status == AtomicFile::ReadStatus::Ok && text.empty())) {
    return s.values;
  }
  if (status == AtomicFile::ReadStatus::Ok) {
    nlohmann::json parsed = JsonRead::ParseBounded(text, &error);
    if (parsed.is_object()) {
      s.values = std::move(parsed);
      if (s.known) {
        std::vector<std::string> unknown;
        for (auto it = s.values.begin(); it != s.values.end(); ++it) {
          if (!s.known(it.key())) unknown.push_back(it.key());
        }
        for (const std::string& k : unknown) s.values.erase(k);
        if (!unknown.empty()) {
          Log::Warn("settings file: " + std::to_string(unknown.size()) + " keys the game does not use dropped (" +
                    Log::Excerpt(unknown.front(), 60) + (unknown.size() > 1 ? ", …)" : ")"));
        }
      }
      return s.values;
    }
    if (!parsed.is_discarded()) error = "not a JSON object";
  }
  // It holds the red-packet wallet: kept for a look, never overwritten by the next set.
  std::string moveError;
  const std::filesystem::path kept = AtomicFile::MoveAside(file, &moveError);
  if (!kept.empty()) {
    Log::Warn("settings file unreadable (" + error + "), kept as " + kept.string());
  } else {
    s.keepFile = true;
    Log::Warn("settings file unreadable (" + error + ") and not moved aside: " + moveError +
              "; settings are kept in memory only");
  }
  return s.values;
}

void Store() {
  Values();
  if (PrefsStore().keepFile) return;
  // Written by the save writer: in a frame, once at its end however many settings changed.
  SaveWriter::MarkDirty(
      PrefsStore().file,
      [file = PrefsStore().file]() -> SaveWriter::Bytes {
        PrefsState& s = PrefsStore();
        if (!s.loaded || s.keepFile || s.file != file) return nullptr;  // another folder's settings by now
        return [copy = std::make_shared<const nlohmann::json>(s.values)] { return copy->dump() + "\n"; };
      },
      [](const std::string& error) { Log::Error("settings not saved: " + error); });
}

// The pointer leads into the live object, so use it before the next change or reload. A key that
// holds null is still found.
const nlohmann::json* Find(std::string_view key) {
  const nlohmann::json& v = Values();
  auto it = v.find(key);
  return it == v.end() ? nullptr : &*it;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int def) {
  const nlohmann::json* v = Find(key);
  if (!v || !v->is_number_integer()) return def;
  // The parser stores non-negative whole numbers as unsigned, so they are compared in that type
  // before narrowing: 3000000000 is above INT32_MAX and gives def.
  if (v->is_number_unsigned()) return v->get<uint64_t>() > INT32_MAX ? def : static_cast<int>(v->get<uint64_t>());
  const auto i = v->get<int64_t>();
  return i < INT32_MIN || i > INT32_MAX ? def : static_cast<int>(i);
}

void Prefs::SetInt(std::string_view key, int v) {
  Values()[std::string(key)] = v;
  Store();
}

float Prefs::GetFloat(std::string_view key, float def) {
  const nlohmann::json* v = Find(key);
  if (!v || !v->is_number()) return def;
  // A hand-edited 1e300 has no float; it reads as absent rather than as undefined.
  const double d = v->get<double>();
  // NaN fails this comparison as well, so it also gives def.
  return std::fabs(d) <= std::numeric_limits<float>::max() ? static_cast<float>(d) : def;
}

void Prefs::SetFloat(std::string_view key, float v) {
  Values()[std::string(key)] = v;
  Store();
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
  const nlohmann::json* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(def);
}

void Prefs::SetString(std::string_view key, std::string_view v) {
  Values()[std::string(key)] = std::string(v);
  Store();
}

// The type does not matter here: a key holding text is present, although GetInt gives the default
// for it.
bool Prefs::HasKey(std::string_view key) { return Find(key) != nullptr; }

void Prefs::DeleteKey(std::string_view key) {
  nlohmann::json& v = Values();
  auto it = v.find(key);
  // Removing an absent key ends here and spares a rewrite of the file.
  if (it == v.end()) return;
  v.erase(it);
  Store();
}

void Prefs::DeleteAll() {
  // The file is rewritten as an empty object, not removed.
  Values() = nlohmann::json::object();
  Store();
}

void Prefs::Reload() { PrefsStore().loaded = false; }

void Prefs::SetKnownKeys(std::function<bool(std::string_view)> known) {
  PrefsStore().known = std::move(known);
  PrefsStore().loaded = false;
}

}  // namespace engine
