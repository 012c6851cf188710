#include "game/modes/stacking/MergePlayerData.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/JsonRead.h"
#include "engine/storage/SaveStore.h"
#include "game/modes/stacking/ItemData.h"

namespace game {

namespace {

// Through the checked reader: a number beyond int (or float) is of the wrong kind, never a silent
// truncation.
template <class T>
void Take(const nlohmann::json& j, const char* key, T& into, std::vector<std::string>* unreadable) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    if (it->is_null()) throw engine::JsonRead::Error("null");
    engine::JsonRead::Member(j, key, into);
  } catch (const std::exception&) {
    engine::Log::Warn(std::string("MergePlayerData: ") + key + " unreadable, default kept");
    if (unreadable) unreadable->push_back(key);
  }
}

// Levels, keys and tasks come one at a time (a level per three score targets): a million of any is
// beyond play, and the arithmetic on them (the next level, the score a level needs, one more key) stays
// far inside int there. Coins and score are bounded alike, far inside float.
constexpr int kMaxCount = 1000000;
constexpr float kMaxAmount = 1e9f;

}  // namespace

// The parentheses give kSkinCount zeros; braces would make a list of two numbers. A 1 marks a skin
// that may be selected, so a new record starts with skin 0.
MergePlayerData::MergePlayerData() : cubeskinlist(ItemData::kSkinCount, 0) { cubeskinlist[0] = 1; }

MergePlayerData MergePlayerData::FromJson(const nlohmann::json& j, std::vector<std::string>* unreadable) {
  MergePlayerData d;
  Take(j, "IsFirst", d.isFirst, unreadable);
  Take(j, "Level", d.level, unreadable);
  Take(j, "Coin", d.coin, unreadable);
  Take(j, "Score", d.score, unreadable);
  Take(j, "Itemlist", d.itemlist, unreadable);
  Take(j, "Cubeskinlist", d.cubeskinlist, unreadable);
  Take(j, "Keynum", d.keynum, unreadable);
  Take(j, "Scenesdkinid", d.scenesdkinid, unreadable);
  Take(j, "Cubeskinid", d.cubeskinid, unreadable);
  Take(j, "Taskid", d.taskid, unreadable);
  Take(j, "Taskcomplect", d.taskcomplect, unreadable);
  // Every skin has a slot, so a record from an older build still indexes safely.
  d.cubeskinlist.resize(ItemData::kSkinCount, 0);
  d.level = std::clamp(d.level, 1, kMaxCount);
  d.keynum = std::clamp(d.keynum, 0, kMaxCount);
  d.taskcomplect = std::clamp(d.taskcomplect, 0, kMaxCount);
  d.coin = std::clamp(d.coin, 0.0f, kMaxAmount);
  d.score = std::clamp(d.score, 0.0f, kMaxAmount);
  if (d.cubeskinid < 0 || d.cubeskinid >= ItemData::kSkinCount || d.cubeskinlist[d.cubeskinid] != 1) d.cubeskinid = 0;
  if (d.scenesdkinid < 0 || d.scenesdkinid >= ItemData::kSceneCount) d.scenesdkinid = 0;
  d.taskid = std::clamp(d.taskid, 0, kMaxCount);
  return d;
}

MergePlayerData MergePlayerData::Load() {
  std::optional<nlohmann::json> j = engine::SaveStore::LoadJson(ItemData::mMergePlayerData);
  if (!j) return MergePlayerData();
  if (!j->is_object()) {
    const auto kept = engine::AtomicFile::MoveAside(engine::SaveStore::PathOf(ItemData::mMergePlayerData));
    engine::Log::Warn("MergePlayerData is not a record; kept as " + kept.string());
    return MergePlayerData();
  }
  std::vector<std::string> unreadable;
  MergePlayerData d = FromJson(*j, &unreadable);
  if (!unreadable.empty()) {
    // A member reset to its default loses what the file held: the file is kept, as the main save's is,
    // and the record read from it takes its place.
    std::string names;
    for (const std::string& n : unreadable) names += (names.empty() ? "" : ", ") + n;
    const auto kept = engine::AtomicFile::MoveAside(engine::SaveStore::PathOf(ItemData::mMergePlayerData));
    if (!kept.empty()) {
      engine::Log::Warn("MergePlayerData members of the wrong kind (" + names + ") reset; the file is kept as " + kept.string());
      d.Save();
    } else {
      engine::Log::Warn("MergePlayerData members of the wrong kind (" + names + ") reset; the file could not be kept aside");
    }
  }
  return d;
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
