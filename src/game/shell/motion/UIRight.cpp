/*
 * Tweens to local x -179 in 0.8 s legs and deactivates the parent on completion. The callback
 * holds a Ref to the object instead of `this`, and does nothing once that is empty.
 */
#include "game/shell/motion/UIRight.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIRight::Start() {
  engine::Ref<engine::GameObject> self(&gameObject());
  engine::Tweens::LocalMoveX(transform(), -179, 0.8f)
      ->SetEase(engine::Ease::Linear)
      ->SetLoops(4, engine::LoopType::Yoyo)
      ->OnComplete([self] {
        if (!self) return;
        if (engine::Transform* parent = self->transform().parent()) parent->gameObject().SetActive(false);
      });
}

}  // namespace game
