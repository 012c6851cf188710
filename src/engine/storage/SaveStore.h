#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// Records stored under an identifier: "<data folder>/<id>.json", written atomically. A file that exists
// but cannot be read is moved aside (".bad-<date-time>") and logged, so it is never overwritten unseen.
class SaveStore {
 public:
  static std::filesystem::path PathOf(std::string_view id);
  static bool Exists(std::string_view id);
  static std::optional<nlohmann::json> LoadJson(std::string_view id);
  static bool SaveJson(std::string_view id, const nlohmann::json& value);
  static void Delete(std::string_view id);

  // T needs nlohmann's to_json/from_json. A record that does not fit T is treated as unreadable.
  template <class T>
  static T Load(std::string_view id, T def) {
    std::optional<nlohmann::json> j = LoadJson(id);
    if (!j) return def;
    try {
      return j->get<T>();
    } catch (const std::exception& e) {
      KeepBad(id, e.what());
      return def;
    }
  }
  template <class T>
  static bool Save(std::string_view id, const T& value) {
    return SaveJson(id, nlohmann::json(value));
  }

 private:
  static void KeepBad(std::string_view id, const std::string& why);
};

}  // namespace engine
