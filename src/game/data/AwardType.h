#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRead.h"

namespace game {

// Reward kind in the configuration tables, stored as its integer.
enum class AwardType { Gold = 0, SmokeBall = 1, HeavyBall = 2, BallSkin = 3, Rollback = 4, Null = 5 };

// An absent member is Gold (0), as for any integer; a number outside the enumeration is refused.
inline AwardType ReadAwardType(const nlohmann::json& row, const char* name) {
  int v = 0;
  engine::JsonRead::Member(row, name, v);
  if (v < 0 || v > 5) throw engine::JsonRead::Error(std::string("member \"") + name + "\" is not an award type (0-5)");
  return static_cast<AwardType>(v);
}

}  // namespace game
