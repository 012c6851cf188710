/*
 * Writes one ranking entry as a JSON object and reads it back; both directions must use the same
 * member names, and input that is not an object throws instead of becoming zeros.
 */
#include "game/data/RankPeople.h"

#include "engine/storage/JsonRead.h"

namespace game {

void RankPeople::Write(engine::JsonWriter& w) const {
  w.BeginObject();
  w.Field("ID", ID);
  w.Field("avatar", avatar);
  w.Field("colorNum", colorNum);
  w.EndObject();
}

RankPeople RankPeople::Read(const nlohmann::json& obj) {
  using engine::JsonRead;
  if (!obj.is_object()) throw JsonRead::Error("a ranking entry is not an object");
  RankPeople r;
  JsonRead::Member(obj, "ID", r.ID);
  JsonRead::Member(obj, "avatar", r.avatar);
  JsonRead::Member(obj, "colorNum", r.colorNum);
  return r;
}

}  // namespace game
