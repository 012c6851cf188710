/*
 * Shows a banner picture picked by a count, rocks it back and forth, and hides the whole object
 * when the rocking ends.
 */
#include "game/modes/stacking/views/ComboView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace game {

void ComboView::ShowView(int id) {
  gameObject().SetActive(true);
  if (mEffect) mEffect->SetActive(true);
  if (mTipImage && !mTipsList.empty()) {
    // A count of 3 takes the first sprite and 4 the second; counts outside the list stick to its
    // ends.
    const int i = std::clamp(id - 3, 0, static_cast<int>(mTipsList.size()) - 1);
    mTipImage->sprite = mTipsList[static_cast<size_t>(i)];
  }
  engine::Transform& t = mTipImage ? mTipImage->transform() : transform();
  engine::Tweens::Kill(&t.gameObject());
  t.SetEulerAngles({0, 0, 0});
  engine::Tweens::Rotate(t, engine::Vec3(0, 0, 10), 0.2f)
      ->SetLoops(10, engine::LoopType::Yoyo)
      ->OnComplete([this] { HideView(); });
}

void ComboView::HideView() { gameObject().SetActive(false); }

}  // namespace game
