/*
 * Repeats a 1.5 s sequence: rest 0.5 s, turn to -15° in 0.25 s, across to 15° in 0.5 s, then to 0°
 * in 0.25 s, so the next rest starts level.
 */
#include "game/shell/motion/UIShock.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIShock::Start() {
  engine::Transform& t = transform();
  auto seq = engine::Tweens::NewSequence();
  seq->AppendInterval(0.5f);
  seq->Append(engine::Tweens::LocalRotate(t, {0, 0, -15}, 0.25f));
  seq->Append(engine::Tweens::LocalRotate(t, {0, 0, 15}, 0.5f));
  seq->Append(engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.25f));
  seq->SetLoops(-1);
  seq->SetTarget(&gameObject());
  wiggle = seq;
}

}  // namespace game
