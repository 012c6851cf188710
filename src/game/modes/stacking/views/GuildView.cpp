/*
 * Shows one guide animation and its title by id. Switching the animation's object off and on also
 * stops and restarts its loop through OnDisable and OnEnable, so asking for the same id again
 * starts it afresh.
 */
#include "game/modes/stacking/views/GuildView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/modes/stacking/views/GuildOneAnimator.h"

namespace game {

void GuildView::ShowView(int id) {
  // Every picture is hidden first, so two guide loops never play over each other.
  for (GuildOneAnimator* a : {mAnimationone, mAnimationtwo, mAnimationthree, mAnimationfour, mAnimationfive}) {
    if (a) a->gameObject().SetActive(false);
  }
  gameObject().SetActive(true);
  mPlayId = id;
  GuildOneAnimator* shown = nullptr;
  // Ids 1 and 2 share title 0, as does an unknown id, which shows no animation.
  int title = 0;
  switch (id) {
    case 1: shown = mAnimationone; break;
    case 2: shown = mAnimationtwo; break;
    case 3: shown = mAnimationthree; title = 1; break;
    case 4: shown = mAnimationfour; title = 2; break;
    case 5: shown = mAnimationfive; title = 3; break;
    default: break;
  }
  if (shown) shown->gameObject().SetActive(true);
  if (mTitleImage && title < static_cast<int>(mTitleSprites.size())) mTitleImage->sprite = mTitleSprites[static_cast<size_t>(title)];
}

void GuildView::HideView() { gameObject().SetActive(false); }

}  // namespace game
