/*
 * Loops a relative yoyo move until Stop kills it; with `value` 10 the far offset is (-5, 10).
 */
#include "game/shell/motion/UIPoint.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIPoint::Start() {
  bob = engine::Tweens::LocalMove(transform(), {-0.5f * value, value, 0}, time)
            ->SetRelative()
            ->SetLoops(-1, engine::LoopType::Yoyo);
}

void UIPoint::Stop() {
  if (bob) bob->Kill();
}

}  // namespace game
