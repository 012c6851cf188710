#pragma once

#include <nlohmann/json.hpp>

#include "engine/storage/JsonWriter.h"

namespace game {

// One saved piece of a field: its level, whether it is a colour/special ball, world position and
// Euler rotation in degrees.
struct CubeInfo {
  int level = 0;
  bool isColorBall = false;
  float x = 0, y = 0, z = 0;
  float rotationX = 0, rotationY = 0, rotationZ = 0;

  void Write(engine::JsonWriter& w) const;
  static CubeInfo Read(const nlohmann::json& obj);
  bool operator==(const CubeInfo&) const = default;
};

}  // namespace game
