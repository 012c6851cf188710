#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace game {

// Configuration row: a pack of props sold for money; the host names it by its ID.
struct PropShopInfo {
  int ID = 0;
  std::string Name;
  int SmokeBallCount = 0;
  int HeavyBallCount = 0;
  std::string Price;

  // Every member a row may carry; any other name is a typo in the table.
  static constexpr const char* kMembers[] = {"ID", "Name", "SmokeBallCount", "HeavyBallCount", "Price"};

  int Key() const { return ID; }
  static PropShopInfo FromJson(const nlohmann::json& row) {
    PropShopInfo r;
    engine::JsonRead::Member(row, "ID", r.ID);
    engine::JsonRead::Member(row, "Name", r.Name);
    engine::JsonRead::Member(row, "SmokeBallCount", r.SmokeBallCount);
    engine::JsonRead::Member(row, "HeavyBallCount", r.HeavyBallCount);
    engine::JsonRead::Member(row, "Price", r.Price);
    return r;
  }
};

}  // namespace game
