/*
 * Builds, saves and loads the progress record of one mode. Write and Read are a pair joined by
 * member names: a name spelled differently in the two would lose its value on the next load,
 * because Read leaves a member it does not find at its default.
 */
#include "game/data/ModelInfo.h"

#include "engine/storage/JsonRead.h"

namespace game {

// Members not set here keep the zeros of the struct, so Exp and Score start at 0. Passing nullopt
// gives a record without Dividends, which is distinct from one holding an empty list.
ModelInfo ModelInfo::New(std::optional<std::vector<int>> dividends) {
  ModelInfo m;
  m.Grade = 1;
  m.Level = 1;
  m.TaskID = 1;
  m.Dividends = std::move(dividends);
  return m;
}

void ModelInfo::Write(engine::JsonWriter& w) const {
  w.BeginObject();
  w.Field("Exp", Exp);
  w.Field("Grade", Grade);
  w.Field("BestLevel", BestLevel);
  w.Field("Level", Level);
  w.Field("Score", Score);
  w.Field("BestScore", BestScore);
  w.Field("TaskTimeLeft", TaskTimeLeft);
  w.Field("TaskID", TaskID);
  w.Field("isFinshNum", isFinshNum);
  w.Field("isGet", isGet);
  w.Field("isComplected", isComplected);
  w.Field("isGrade", isGrade);
  w.Field("key", key);
  // The key must come directly before its array; each cube then writes itself as one element, and
  // no cubes give an empty array.
  w.Key("CubeDataList");
  w.BeginArray();
  for (const CubeInfo& c : CubeDataList) c.Write(w);
  w.EndArray();
  w.Field("Dividends", Dividends);
  w.EndObject();
}

ModelInfo ModelInfo::Read(const nlohmann::json& obj) {
  using engine::JsonRead;
  if (!obj.is_object()) throw JsonRead::Error("a mode record is not an object");
  ModelInfo m;
  JsonRead::Member(obj, "Exp", m.Exp);
  JsonRead::Member(obj, "Grade", m.Grade);
  JsonRead::Member(obj, "BestLevel", m.BestLevel);
  JsonRead::Member(obj, "Level", m.Level);
  JsonRead::Member(obj, "Score", m.Score);
  JsonRead::Member(obj, "BestScore", m.BestScore);
  JsonRead::Member(obj, "TaskTimeLeft", m.TaskTimeLeft);
  JsonRead::Member(obj, "TaskID", m.TaskID);
  JsonRead::Member(obj, "isFinshNum", m.isFinshNum);
  JsonRead::Member(obj, "isGet", m.isGet);
  JsonRead::Member(obj, "isComplected", m.isComplected);
  JsonRead::Member(obj, "isGrade", m.isGrade);
  JsonRead::Member(obj, "key", m.key);
  // Without a list the cubes stay empty. Saved order is kept, and an error thrown by one cube
  // abandons the whole record.
  if (const nlohmann::json* list = JsonRead::Array(obj, "CubeDataList")) {
    m.CubeDataList.reserve(list->size());
    for (const nlohmann::json& c : *list) m.CubeDataList.push_back(CubeInfo::Read(c));
  }
  JsonRead::Member(obj, "Dividends", m.Dividends);
  return m;
}

}  // namespace game
