#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: a bounce grade's ball allowance and a timed task, both by number.
struct BounceLevelInfo {
  int ID = 0;
  int TaskType = 0;
  float Parameter1 = 0;
  float balllevel = 0;
  int Count = 0;
  int Time = 0;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"ID", "TaskType", "Parameter1", "balllevel", "Count", "Time"};

  int Key() const { return ID; }
  static BounceLevelInfo FromJson(const nlohmann::json& row) {
    BounceLevelInfo r;
    engine::JsonRead::Member(row, "ID", r.ID);
    engine::JsonRead::Member(row, "TaskType", r.TaskType);
    engine::JsonRead::Member(row, "Parameter1", r.Parameter1);
    engine::JsonRead::Member(row, "balllevel", r.balllevel);
    engine::JsonRead::Member(row, "Count", r.Count);
    engine::JsonRead::Member(row, "Time", r.Time);
    return r;
  }
};

}  // namespace game
