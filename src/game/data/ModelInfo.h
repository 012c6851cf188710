#pragma once

#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonWriter.h"
#include "game/data/CubeInfo.h"

namespace game {

// The progress of one mode, in save-file order.
struct ModelInfo {
  int Exp = 0;
  int Grade = 0;
  int BestLevel = 0;
  int Level = 0;
  int Score = 0;
  int BestScore = 0;
  float TaskTimeLeft = 0;
  int TaskID = 0;
  int isFinshNum = 0;
  bool isGet = false;
  bool isComplected = false;
  bool isGrade = false;
  int key = 0;
  std::vector<CubeInfo> CubeDataList;
  std::optional<std::vector<int>> Dividends;  // null in the bounce record

  // A record as a new save has it: grade, play level and task 1.
  static ModelInfo New(std::optional<std::vector<int>> dividends);

  void Write(engine::JsonWriter& w) const;
  // Members left out keep their zero value; throws engine::JsonRead::Error for a member of the wrong kind.
  static ModelInfo Read(const nlohmann::json& obj);
  bool operator==(const ModelInfo&) const = default;
};

}  // namespace game
