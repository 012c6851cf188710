#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The stacking mode's own record, stored under "MergePlayerData" (MergePlayerData.json in the data
// folder). Every setter stores the whole record at once.
class MergePlayerData {
 public:
  MergePlayerData();

  // The stored record; a fresh one when there is none. An unreadable file is kept aside and the
  // game starts from a fresh record; members that are missing or of the wrong kind take their defaults,
  // and a file with a member of the wrong kind is kept aside too.
  static MergePlayerData Load();
  // unreadable (when given) collects the members of the wrong kind, which take their defaults.
  static MergePlayerData FromJson(const nlohmann::json& j, std::vector<std::string>* unreadable = nullptr);
  nlohmann::ordered_json ToJson() const;
  bool Save() const;

  int IsFirst() const { return isFirst; }
  int Level() const { return level; }
  float Coin() const { return coin; }
  float Score() const { return score; }
  const std::vector<int>& Itemlist() const { return itemlist; }
  const std::vector<int>& Cubeskinlist() const { return cubeskinlist; }
  int Keynum() const { return keynum; }
  int Scenesdkinid() const { return scenesdkinid; }
  int Cubeskinid() const { return cubeskinid; }
  int Taskid() const { return taskid; }
  int Taskcomplect() const { return taskcomplect; }

  void SetIsFirst(int v);
  void SetLevel(int v);
  void SetCoin(float v);
  void SetScore(float v);
  void SetItemlist(std::vector<int> v);
  void SetCubeskinlist(std::vector<int> v);
  void SetKeynum(int v);
  void SetScenesdkinid(int v);
  void SetCubeskinid(int v);
  void SetTaskid(int v);
  void SetTaskcomplect(int v);

 private:
  int isFirst = 0;
  int level = 1;
  float coin = 0;
  float score = 0;
  std::vector<int> itemlist;
  std::vector<int> cubeskinlist;
  int keynum = 0;
  int scenesdkinid = 0;
  int cubeskinid = 0;
  int taskid = 0;
  int taskcomplect = 0;
};

}  // namespace game
