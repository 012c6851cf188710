/*
 * Keeps the stacking mode's progress in memory and turns it into JSON and back. Load passes the
 * stored object to FromJson, which starts from a default record, takes over what it can read and
 * then corrects out-of-range values. The setters change one member and call Save, which writes the
 * record through ToJson, so a key renamed in one direction must be renamed in the other.
 */
#include "game/modes/stacking/MergePlayerData.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveStore.h"
#include "game/modes/stacking/ItemData.h"

namespace game {

namespace {

// A missing key returns early, and a value of the wrong kind makes get throw before the
// assignment, so in both cases the default already in the member survives. One bad member
// therefore does not cost the player the rest.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& into) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    into = it->get<T>();
  } catch (const std::exception&) {
    engine::Log::Warn(std::string("MergePlayerData: ") + key + " unreadable, default kept");
  }
}

}  // namespace

// The parentheses give kSkinCount zeros; braces would make a list of two numbers. A 1 marks a skin
// that may be selected, so a new record starts with skin 0.
MergePlayerData::MergePlayerData() : cubeskinlist(ItemData::kSkinCount, 0) { cubeskinlist[0] = 1; }

// Fills the members directly, not through the setters, so that reading never writes the file.
MergePlayerData MergePlayerData::FromJson(const nlohmann::json& j) {
  MergePlayerData d;
  Take(j, "IsFirst", d.isFirst);
  Take(j, "Level", d.level);
  Take(j, "Coin", d.coin);
  Take(j, "Score", d.score);
  Take(j, "Itemlist", d.itemlist);
  Take(j, "Cubeskinlist", d.cubeskinlist);
  Take(j, "Keynum", d.keynum);
  Take(j, "Scenesdkinid", d.scenesdkinid);
  Take(j, "Cubeskinid", d.cubeskinid);
  Take(j, "Taskid", d.taskid);
  Take(j, "Taskcomplect", d.taskcomplect);
  // Every skin has a slot, so a record from an older build still indexes safely.
  d.cubeskinlist.resize(ItemData::kSkinCount, 0);
  if (d.level < 1) d.level = 1;
  // Relies on the resize above: once the id is in range, the list has a slot for it. An id whose
  // slot is not 1 also falls back to skin 0.
  if (d.cubeskinid < 0 || d.cubeskinid >= ItemData::kSkinCount || d.cubeskinlist[d.cubeskinid] != 1) d.cubeskinid = 0;
  if (d.scenesdkinid < 0 || d.scenesdkinid >= ItemData::kSceneCount) d.scenesdkinid = 0;
  if (d.taskid < 0) d.taskid = 0;
  return d;
}

MergePlayerData MergePlayerData::Load() {
  std::optional<nlohmann::json> j = engine::SaveStore::LoadJson(ItemData::mMergePlayerData);
  if (!j) return MergePlayerData();
  if (!j->is_object()) {
    // Valid JSON that is not an object, such as an array, is moved away first, or the next Save
    // would overwrite it.
    const auto kept = engine::AtomicFile::MoveAside(engine::SaveStore::PathOf(ItemData::mMergePlayerData));
    engine::Log::Warn("MergePlayerData is not a record; kept as " + kept.string());
    return MergePlayerData();
  }
  return FromJson(*j);
}

nlohmann::ordered_json MergePlayerData::ToJson() const {
  nlohmann::ordered_json j;
  j["IsFirst"] = isFirst;
  j["Level"] = level;
  j["Coin"] = coin;
  j["Score"] = score;
  j["Itemlist"] = itemlist;
  j["Cubeskinlist"] = cubeskinlist;
  j["Keynum"] = keynum;
  j["Scenesdkinid"] = scenesdkinid;
  j["Cubeskinid"] = cubeskinid;
  j["Taskid"] = taskid;
  j["Taskcomplect"] = taskcomplect;
  return j;
}

bool MergePlayerData::Save() const {
  std::string error;
  if (engine::AtomicFile::Write(engine::SaveStore::PathOf(ItemData::mMergePlayerData), ToJson().dump() + "\n", &error)) {
    return true;
  }
  engine::Log::Error("MergePlayerData 存档失败: " + error);
  return false;
}

// The member changes before Save runs, so after a failed write the game plays on with the new
// value and only the log shows the error.
void MergePlayerData::SetIsFirst(int v) { isFirst = v; Save(); }
void MergePlayerData::SetLevel(int v) { level = v; Save(); }
void MergePlayerData::SetCoin(float v) { coin = v; Save(); }
void MergePlayerData::SetScore(float v) { score = v; Save(); }
void MergePlayerData::SetItemlist(std::vector<int> v) { itemlist = std::move(v); Save(); }
void MergePlayerData::SetCubeskinlist(std::vector<int> v) {
  cubeskinlist = std::move(v);
  cubeskinlist.resize(ItemData::kSkinCount, 0);
  Save();
}
void MergePlayerData::SetKeynum(int v) { keynum = v; Save(); }
void MergePlayerData::SetScenesdkinid(int v) { scenesdkinid = v; Save(); }
void MergePlayerData::SetCubeskinid(int v) { cubeskinid = v; Save(); }
void MergePlayerData::SetTaskid(int v) { taskid = v; Save(); }
void MergePlayerData::SetTaskcomplect(int v) { taskcomplect = v; Save(); }

}  // namespace game
