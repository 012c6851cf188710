#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StackingFixture.h"
#include "game/modes/stacking/MergeColumn.h"
#include "game/modes/stacking/views/FailView.h"
#include "game/modes/stacking/views/MainView.h"

namespace {

int Count(const char* env, int fallback) {
  const char* v = std::getenv(env);
  return v && *v ? std::atoi(v) : fallback;
}

}  // namespace

// Random drops through the controller on the real scene from a fresh record, with the odd tap on a
// glowing cube, a prize cube, a revive or a restart. Whenever play may go on the column holds no pair
// below 4096, and the stored record parses after every drop. NM_STACKING_SOAK_DROPS sets the count
// (2500 by default, to fit the CI budget; 5000 takes about 75 s under the sanitizers).
TEST(StackingSoak, RandomDropsThroughTheController) {
  StackingGame s(11);
  game::MergeMainGame* g = StackingGame::Game();
  std::mt19937 rng(5);
  const int drops = Count("NM_STACKING_SOAK_DROPS", 2500);
  int merges = 0;
  for (int i = 0; i < drops; ++i) {
    int waited = 0;
    while (!(g->mIsMove && g->mChooseItem) && waited < 1200) {
      game::FailView* fail = g->mMainView->mFailView;
      if (fail->IsShown()) {
        fail->gameObject().SetActive(false);
        if (rng() % 2) {
          g->ReviveGame();
        } else {
          g->ReStart();
        }
      }
      s.harness.Frames(4);
      waited += 4;
    }
    ASSERT_TRUE(g->mIsMove && g->mChooseItem) << "drop " << i << ": play never went on";
    ASSERT_FALSE(g->Column().HasMergeLeft()) << "drop " << i << ": " << testing::PrintToString(s.Values());
    if (std::filesystem::exists(s.harness.dataDir() / "MergePlayerData.json")) {  // written from the first change on
      const nlohmann::json j = s.harness.ReadJson("MergePlayerData.json");
      ASSERT_TRUE(j.is_object()) << "drop " << i;
      ASSERT_EQ(j.at("Level"), StackingGame::Data().Level());
    } else {
      ASSERT_EQ(i, 0);
    }
    merges += g->mComboTime;
    const int n = static_cast<int>(g->mItemList.size());
    switch (rng() % 20) {
      case 0:
        for (game::MergeItem* it : g->mItemList) {
          if (it->IsSpecial()) {
            it->ClickCube();
            break;
          }
        }
        continue;
      case 1: g->LotteryCreateChoose(rng() % 2 ? 2048 : 4096); continue;
      default: break;
    }
    g->KeySlot(static_cast<int>(rng() % static_cast<unsigned>(n + 1)) - n);
    s.harness.Frames(2);
    g->KeyDrop();
    s.harness.Frames(2);
  }
  EXPECT_GT(merges, 0);
}
