/*
 * The yoyo loop undoes each 20° turn before the next, 0.8 s each way, so the angle does not build
 * up.
 */
#include "game/shell/motion/UIRotate.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIRotate::Start() {
  engine::Tweens::LocalRotate(transform(), {0, 0, 20}, 0.8f, engine::RotateMode::LocalAxisAdd)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
