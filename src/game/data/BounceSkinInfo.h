#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: a bounce-mode board pattern (301 is the default).
struct BounceSkinInfo {
  int ID = 0;
  std::string IconName;
  std::string TexturesName;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"ID", "IconName", "TexturesName"};

  int Key() const { return ID; }
  static BounceSkinInfo FromJson(const nlohmann::json& row) {
    BounceSkinInfo r;
    engine::JsonRead::Member(row, "ID", r.ID);
    engine::JsonRead::Member(row, "IconName", r.IconName);
    engine::JsonRead::Member(row, "TexturesName", r.TexturesName);
    return r;
  }
};

}  // namespace game
