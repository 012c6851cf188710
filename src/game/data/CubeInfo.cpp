/*
 * Converts one saved piece to and from a JSON object. Write and Read use the same eight member
 * names, so a name changed on one side alone would lose that value on loading.
 */
#include "game/data/CubeInfo.h"

#include "engine/storage/JsonRead.h"

namespace game {

void CubeInfo::Write(engine::JsonWriter& w) const {
  w.BeginObject();
  w.Field("level", level);
  w.Field("isColorBall", isColorBall);
  w.Field("x", x);
  w.Field("y", y);
  w.Field("z", z);
  w.Field("rotationX", rotationX);
  w.Field("rotationY", rotationY);
  w.Field("rotationZ", rotationZ);
  w.EndObject();
}

CubeInfo CubeInfo::Read(const nlohmann::json& obj) {
  using engine::JsonRead;
  if (!obj.is_object()) throw JsonRead::Error("a saved piece is not an object");
  // Starts from the struct's zero defaults, which remain for members the object lacks.
  CubeInfo c;
  JsonRead::Member(obj, "level", c.level);
  JsonRead::Member(obj, "isColorBall", c.isColorBall);
  JsonRead::Member(obj, "x", c.x);
  JsonRead::Member(obj, "y", c.y);
  JsonRead::Member(obj, "z", c.z);
  JsonRead::Member(obj, "rotationX", c.rotationX);
  JsonRead::Member(obj, "rotationY", c.rotationY);
  JsonRead::Member(obj, "rotationZ", c.rotationZ);
  return c;
}

}  // namespace game
