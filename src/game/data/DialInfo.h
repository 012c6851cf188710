#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/AwardType.h"
#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: one prize of the home-screen wheel; list position = wheel slot.
struct DialInfo {
  int ID = 0;
  game::AwardType AwardType = game::AwardType::Gold;
  int Num = 0;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"ID", "AwardType", "Num"};

  int Key() const { return ID; }
  static DialInfo FromJson(const nlohmann::json& row) {
    DialInfo r;
    engine::JsonRead::Member(row, "ID", r.ID);
    r.AwardType = ReadAwardType(row, "AwardType");
    engine::JsonRead::Member(row, "Num", r.Num);
    return r;
  }
};

}  // namespace game
