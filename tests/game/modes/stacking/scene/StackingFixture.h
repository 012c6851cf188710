#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/data/GameData.h"
#include "game/modes/stacking/MergeItem.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/panels/HomePanel.h"
#include "game/shell/UIManager.h"
#include "support/GameHarness.h"
#include "support/RecordEdit.h"

// The main scene with the stacking mode entered the way the home screen enters it.
class StackingGame {
 public:
  explicit StackingGame(unsigned seed = 7) : harness(seed) {
    harness.LoadMain();
    harness.Frames(3);
    testing_support::EditRecord().nowMode = 3;
    Enter();
  }

  void Enter() {
    game::UIManager::Get<game::HomePanel>()->DeiFangKuaiBtn(3);
    harness.Frames(3);
  }

  static game::MergeMainGame* Game() { return game::MergeMainGame::mThis; }
  static game::MergePlayerData& Data() { return *Game()->mMergePlayerData; }

  // Leaves the guide and puts a column in place (bottom first), with a waiting cube of value choose.
  void SetColumn(const std::vector<int>& values, int choose = 2, const std::vector<bool>& special = {}) {
    game::MergeMainGame* g = Game();
    if (Data().IsFirst() < 7) Data().SetIsFirst(7);
    for (game::MergeItem* it : g->mItemList) engine::GameObject::Destroy(&it->gameObject());
    g->mItemList.clear();
    for (size_t i = 0; i < values.size(); ++i) {
      const bool sp = i < special.size() && special[i];
      g->mItemList.push_back(g->CreateItem(values[i], static_cast<int>(i), false, sp));
    }
    g->mIsMove = true;
    g->LotteryCreateChoose(choose);
    harness.Frames(2);
  }

  std::vector<int> Values() const {
    std::vector<int> out;
    for (game::MergeItem* it : Game()->mItemList) out.push_back(it->mMergeNum);
    return out;
  }

  // Drops the waiting cube into slot `slot` with the desktop keys and lets the merges run.
  void DropAt(int slot, float settle = 3.0f) {
    game::MergeMainGame* g = Game();
    const int n = static_cast<int>(g->mItemList.size());
    g->KeySlot(slot - n);
    harness.Frames(3);
    g->KeyDrop();
    harness.Seconds(settle);
  }

  bool Shown(const std::string& path) const { return harness.Shown(path); }

  testing_support::GameHarness harness;
};
