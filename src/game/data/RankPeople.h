#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/JsonWriter.h"

namespace game {

// One made-up entry of today's ranking list.
struct RankPeople {
  int ID = 0;        // a random seven-digit player number
  int avatar = 0;    // avatar picture index 0..19
  int colorNum = 0;  // wealth-god shares shown

  void Write(engine::JsonWriter& w) const;
  static RankPeople Read(const nlohmann::json& obj);
  bool operator==(const RankPeople&) const = default;
};

}  // namespace game
