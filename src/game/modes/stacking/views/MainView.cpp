/*
 * Passes game values on to the score, coin and background pictures. Each refresh returns quietly
 * if a view or the player data it needs is absent, so it can be called before the scene is
 * complete.
 */
#include "game/modes/stacking/views/MainView.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/modes/stacking/ItemData.h"
#include "game/modes/stacking/MergeMainGame.h"
#include "game/modes/stacking/MergePlayerData.h"
#include "game/modes/stacking/views/CoinView.h"
#include "game/modes/stacking/views/GameView.h"

namespace game {

void MainView::RefreshScore(float score) {
  if (mGameView && mGameView->mScoreText) mGameView->mScoreText->text = ItemData::ScoreToString(score);
}

void MainView::RefreshScoreSlider(int min, float minsl) {
  // Three equal steps fill the bar: one finished step and half of the next give (1 + 0.5) / 3 =
  // 0.5.
  if (mGameView) mGameView->RefreshSliderView((static_cast<float>(min) + minsl) / 3.0f);
}

void MainView::RefreshCoinText() {
  MergeMainGame* game = MergeMainGame::mThis;
  if (!game || !game->mMergePlayerData || !mCoinView || !mCoinView->mCoinText) return;
  mCoinView->mCoinText->text = ItemData::ScoreToString(game->mMergePlayerData->Coin());
}

void MainView::RefreshBg() {
  MergeMainGame* game = MergeMainGame::mThis;
  if (!game || !game->mMergePlayerData || !mBg || game->m_BgSkin.empty()) return;
  // A stored id outside the list falls back to the nearest skin: 7 with three skins gives 2.
  const int id = std::clamp(game->mMergePlayerData->Scenesdkinid(), 0, static_cast<int>(game->m_BgSkin.size()) - 1);
  mBg->sprite = game->m_BgSkin[static_cast<size_t>(id)];
}

}  // namespace game
