#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: one play level of the drop-and-merge modes: its goal piece and colour-ball threshold.
struct HBData {
  int HBLevel = 0;
  int BallLevel = 0;
  int Ins = 0;
  int IsGet = 0;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"HBLevel", "BallLevel", "Ins", "IsGet"};

  int Key() const { return HBLevel; }
  static HBData FromJson(const nlohmann::json& row) {
    HBData r;
    engine::JsonRead::Member(row, "HBLevel", r.HBLevel);
    engine::JsonRead::Member(row, "BallLevel", r.BallLevel);
    engine::JsonRead::Member(row, "Ins", r.Ins);
    engine::JsonRead::Member(row, "IsGet", r.IsGet);
    return r;
  }
};

}  // namespace game
