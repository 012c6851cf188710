#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/AwardType.h"
#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: one day of the seven-day sign-in calendar; list position = sign-in day.
struct SignInInfo {
  int ID = 0;
  game::AwardType AwardType1 = game::AwardType::Gold;
  int Num1 = 0;
  game::AwardType AwardType2 = game::AwardType::Gold;
  int Num2 = 0;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"ID", "AwardType1", "Num1", "AwardType2", "Num2"};

  int Key() const { return ID; }
  static SignInInfo FromJson(const nlohmann::json& row) {
    SignInInfo r;
    engine::JsonRead::Member(row, "ID", r.ID);
    r.AwardType1 = ReadAwardType(row, "AwardType1");
    engine::JsonRead::Member(row, "Num1", r.Num1);
    r.AwardType2 = ReadAwardType(row, "AwardType2");
    engine::JsonRead::Member(row, "Num2", r.Num2);
    return r;
  }
};

}  // namespace game
