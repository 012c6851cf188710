#include "game/modes/stacking/ItemData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"

namespace game {

namespace {

// Levels that are multiples of 5 are never played; their lookups fall back on the block's last level.
int InBlock(int level) {
  // The double modulo keeps the result between 1 and 4 even for zero or negative levels: 7 gives
  // 2, 10 gives 4 and -1 gives 4.
  const int m = ((level % 5) + 5) % 5;
  return m == 0 ? 4 : m;
}

const std::vector<int>& RunningSkins() {
  // Static, so the reference returned when no game is running stays valid after the call.
  static const std::vector<int> fresh = MergePlayerData().Cubeskinlist();
  if (MergeMainGame::mThis && MergeMainGame::mThis->mMergePlayerData) {
    return MergeMainGame::mThis->mMergePlayerData->Cubeskinlist();
  }
  return fresh;
}

}  // namespace

// Levels 0 to 4 give 1, 5 to 9 give 10, and from 25 on the factor stays at 100000.
double ItemData::Scale(int level) { return std::pow(10.0, level < 25 ? level / 5 : 5); }

// The table holds two entries per level of the block: level 7 is second in its block, so its gifts
// are entries 2 and 3.
int ItemData::GetOneGift(int level) { return mGiftList[InBlock(level) * 2 - 2]; }
int ItemData::GetTwoGift(int level) { return mGiftList[InBlock(level) * 2 - 1]; }

int ItemData::DataLog(int num) { return num > 0 ? static_cast<int>(std::log2(static_cast<double>(num))) : 0; }
int ItemData::GetItemMaterialId(int num) { return DataLog(num) - 1; }

int ItemData::GetItemNum(int min, int max) { return 1 << TwoGetItemNum(min, max); }

// Picks an exponent, which GetItemNum turns into a value. Once the largest exponent reaches 6 the
// range follows it up: max 8 rolls from 3 to 7, and from 10 on the range stays at 5 to 9.
int ItemData::TwoGetItemNum(int min, int max) {
  if (max < 6) return engine::Random::Range(1, 4);
  const bool high = max >= 10;
  const int lo = high ? 5 : max - 5, hi = high ? 9 : max - 1;
  if (min > 4) return engine::Random::Range(lo, hi);
  // Now and then the column's own smallest value is handed out, so low cubes can still find a
  // partner.
  if (engine::Random::Range(0, 100) <= 39) return min <= 0 ? engine::Random::Range(5, 9) : min;
  return engine::Random::Range(lo, hi);
}

float ItemData::LevelMinScore(int level, int max) {
  return static_cast<float>(static_cast<double>(level) * 100 * std::pow(1.5, std::max(max - 5, 1)));
}

float ItemData::ItemScore(int level, float num) { return static_cast<float>(level) * num; }

double ItemData::WinCoin(int level) { return mWinCoin[InBlock(level) - 1] * Scale(level); }

// The number of decimals shrinks as millions grow: 12345 gives 12K, 2500000 gives 2.50M and
// 25000000 gives 25.0M.
std::string ItemData::ScoreToString(double p) {
  if (p < 9999) return engine::Format::Fixed(p, 0);
  if (p <= 999999) return engine::Format::Fixed(p / 1000, 0) + "K";
  if (p <= 9999999) return engine::Format::Fixed(p / 1000000, 2) + "M";
  if (p <= 100000000) return engine::Format::Fixed(p / 1000000, 1) + "M";
  if (p <= 1000000000) return engine::Format::Fixed(p / 1000000, 0) + "M";
  return engine::Format::Fixed(p / 1000000000, 2) + "B";
}

int ItemData::UnlockTime(const std::vector<int>& skins) {
  return static_cast<int>(std::count(skins.begin(), skins.end(), 1));
}
int ItemData::UnlockTime() { return UnlockTime(RunningSkins()); }

double ItemData::UnLockCubeSprice(const std::vector<int>& skins) {
  const int n = UnlockTime(skins);
  if (n > 7) return 100000000;
  return mUnlockCubeSprice[std::max(n, 1) - 1];
}
double ItemData::UnLockCubeSprice() { return UnLockCubeSprice(RunningSkins()); }

double ItemData::AdCoin(const std::vector<int>& skins) {
  const int n = UnlockTime(skins);
  // Past the end of the table the last price holds. Below it the index is the unlocked count minus
  // one, and a count of zero reads the first entry.
  if (n > 6) return 5000000;
  return mAdCoinSprice[std::max(n, 1) - 1];
}
double ItemData::AdCoin() { return AdCoin(RunningSkins()); }

int ItemData::GetCubeRandomId(const std::vector<int>& skins) {
  const int n = std::min<int>(kSkinCount, static_cast<int>(skins.size()));
  // Without this test a list with no locked skin would keep the loop below running forever.
  if (std::find(skins.begin(), skins.begin() + n, 0) == skins.begin() + n) return -1;
  for (;;) {
    const int id = engine::Random::Range(0, kSkinCount);
    if (id < n && skins[id] == 0) return id;
  }
}
int ItemData::GetCubeRandomId() { return GetCubeRandomId(RunningSkins()); }

double ItemData::GetLottery(int level, int id) { return mLotteryCoin[std::clamp(id, 0, 3)] * Scale(level); }

int ItemData::GetTaskID(int id) { return mTaskInfo[((id % 5) + 5) % 5]; }
int ItemData::GetTaskTime(int id) { return id < 40 ? id / 5 + 2 : 9; }
// Each step inside a block multiplies by ten, and the block's base stops growing at 10000: id 7
// gives 1000 * 100 = 100000.
double ItemData::GetTaskReward(int id) {
  const int block = id / 5;
  return std::pow(10.0, block < 2 ? block + 2 : 4) * std::pow(10.0, id % 5);
}

double ItemData::GetKeyBox(int level, int num) { return mKeyBox[std::clamp(num, 0, 8)] * Scale(level); }
double ItemData::GetGiftCoin(int level) { return mKeyBox[3] * Scale(level); }

}  // namespace game
