#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: a bounce-mode board (401 is the default).
struct BoardInfo {
  int ID = 0;
  std::string IconName;
  std::string PrefabName;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"ID", "IconName", "PrefabName"};

  int Key() const { return ID; }
  static BoardInfo FromJson(const nlohmann::json& row) {
    BoardInfo r;
    engine::JsonRead::Member(row, "ID", r.ID);
    engine::JsonRead::Member(row, "IconName", r.IconName);
    engine::JsonRead::Member(row, "PrefabName", r.PrefabName);
    return r;
  }
};

}  // namespace game
