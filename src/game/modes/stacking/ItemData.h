/*
 * Declares static functions over constant tables, so no object is needed to use them. The tables
 * are read through clamped or wrapped indexes, which means a table and the bounds in its lookup
 * function must change together.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

namespace game {

// The stacking mode's formulas and constant tables.
class ItemData {
 public:
  // Two entries per level of a block, the first sub-stage's gift before the second's.
  static constexpr std::array<int, 8> mGiftList = {1, 1, 2, 1, 0, 2, 1, 1};
  // One entry per playable level of a block, before Scale is applied.
  static constexpr std::array<int, 4> mWinCoin = {50, 100, 150, 200};
  static constexpr std::array<double, 7> mUnlockCubeSprice = {1500, 5000, 25000, 250000, 5000000, 1, 100000000};
  static constexpr std::array<double, 6> mAdCoinSprice = {100, 500, 5000, 50000, 500000, 5000000};
  // GetLottery clamps its id to these four entries.
  static constexpr std::array<int, 4> mLotteryCoin = {20, 100, 200, 300};
  // The cube value a task asks for, repeating every five task ids.
  static constexpr std::array<int, 5> mTaskInfo = {64, 128, 256, 512, 1024};
  // GetGiftCoin reads entry 3, so changing the 200 also changes the gift box.
  static constexpr std::array<int, 9> mKeyBox = {50, 100, 150, 200, 250, 300, 350, 400, 250};
  static constexpr const char* mMergePlayerData = "MergePlayerData";
  // Upper bound for the skin ids GetCubeRandomId draws; entries of a longer list are ignored
  // there.
  static constexpr int kSkinCount = 21;
  static constexpr int kSceneCount = 26;

  // Gift of the first / second sub-stage: 0 none, 1 key, 2 gift box.
  static int GetOneGift(int level);
  static int GetTwoGift(int level);
  // Value index: 2 → 0 … 4096 → 11.
  static int GetItemMaterialId(int num);
  static int DataLog(int num);
  static int GetItemNum(int min, int max);
  static int TwoGetItemNum(int min, int max);
  static float LevelMinScore(int level, int max);
  static float ItemScore(int level, float num);
  static double WinCoin(int level);
  static std::string ScoreToString(double price);
  // The skin prices count the unlocked skins of the running record; the list forms take any list.
  static double UnLockCubeSprice();
  static double UnLockCubeSprice(const std::vector<int>& skins);
  static double AdCoin();
  static double AdCoin(const std::vector<int>& skins);
  static int UnlockTime();
  static int UnlockTime(const std::vector<int>& skins);
  static int GetCubeRandomId();
  static int GetCubeRandomId(const std::vector<int>& skins);
  static double GetLottery(int level, int id);
  static int GetTaskID(int id);
  static int GetTaskTime(int id);
  static double GetTaskReward(int id);
  static double GetKeyBox(int level, int num);
  static double GetGiftCoin(int level);

 private:
  static double Scale(int level);
};

}  // namespace game
