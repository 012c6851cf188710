/*
 * Each incremental loop adds another 180° to the angle already reached, at constant speed, so the
 * turn never snaps back.
 */
#include "game/shell/motion/UIRoate.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIRoate::Start() {
  engine::Tweens::LocalRotate(transform(), {0, 0, 180}, 1.6f, engine::RotateMode::LocalAxisAdd)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(-1, engine::LoopType::Incremental);
}

}  // namespace game
