#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: one row per grade of a mode: experience to leave it and the upgrade reward odds.
struct LevelInfo {
  int ID = 0;
  int Score = 0;
  float HBPoint = 0;
  std::string HBRange;
  float ColorPoint = 0;
  std::string ColorRang;
  float JumpPoint = 0;
  std::string JumpRang;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"ID", "Score", "HBPoint", "HBRange", "ColorPoint", "ColorRang", "JumpPoint", "JumpRang"};

  int Key() const { return ID; }
  static LevelInfo FromJson(const nlohmann::json& row) {
    LevelInfo r;
    engine::JsonRead::Member(row, "ID", r.ID);
    engine::JsonRead::Member(row, "Score", r.Score);
    engine::JsonRead::Member(row, "HBPoint", r.HBPoint);
    engine::JsonRead::Member(row, "HBRange", r.HBRange);
    engine::JsonRead::Member(row, "ColorPoint", r.ColorPoint);
    engine::JsonRead::Member(row, "ColorRang", r.ColorRang);
    engine::JsonRead::Member(row, "JumpPoint", r.JumpPoint);
    engine::JsonRead::Member(row, "JumpRang", r.JumpRang);
    return r;
  }
};

}  // namespace game
