// The save loader: any bytes as persistentInfo.json. A record that reads must clamp, write and read back
// to the very same text.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "engine/storage/JsonRead.h"
#include "game/data/ModelInfo.h"
#include "game/data/PlayerInfo.h"
#include "game/data/SaveClamp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json doc = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
  if (doc.is_discarded()) return 0;
  game::PlayerInfo p;
  try {
    p = game::PlayerInfo::Read(doc, game::ModelInfo::New(std::vector<int>{3, 5}));
  } catch (const engine::JsonRead::Error&) {
    return 0;
  }
  game::SaveClamp::Looks looks;
  looks.ball = [](int id) { return id >= 201 && id <= 209; };
  game::SaveClamp::Apply(p, looks);
  if (!game::SaveClamp::Apply(p, looks).empty()) fuzz::Fail("clamping twice changed the record again");
  for (const game::ModelInfo* m : {&p.BallInfo, &p.CubeInfo, &p.CubeSZInfo, &p.ClassicInfo, &p.BounceInfo}) {
    if (m->CubeDataList.size() > static_cast<size_t>(game::SaveClamp::kMaxPieces)) fuzz::Fail("more pieces than the cap");
    if (m->Level > game::SaveClamp::kMaxPieceLevel || m->BestLevel > game::SaveClamp::kMaxPieceLevel) {
      fuzz::Fail("a level beyond the piece levels");
    }
  }
  const std::string text = p.ToJson();
  const nlohmann::json again = nlohmann::json::parse(text, nullptr, false);
  if (again.is_discarded()) fuzz::Fail("written save is not JSON: " + text);
  game::PlayerInfo q;
  try {
    q = game::PlayerInfo::Read(again, game::ModelInfo::New(std::vector<int>{3, 5}));
  } catch (const engine::JsonRead::Error& e) {
    fuzz::Fail(std::string("written save does not read back: ") + e.what());
  }
  if (q.ToJson() != text) fuzz::Fail("save does not read back equal:\n" + text + "\n" + q.ToJson());
  return 0;
}
