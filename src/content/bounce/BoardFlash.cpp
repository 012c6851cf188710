/*
 * Binds the name SetTrigger to a pulse of the gate, which swells to 1.6 times its scale and
 * settles back, twice for each "Unlock".
 */
#include "content/bounce/BoardFlash.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace content {

void BoardFlash::Awake() {
  BindMethod("SetTrigger", [this](std::string_view arg) { SetTrigger(arg); });
}

void BoardFlash::SetTrigger(std::string_view name) {
  if (name != "Unlock" || !gate) return;
  engine::Tweens::Kill(&gate->gameObject(), true);
  // Read after the kill, because the scale found here is the size each pulse returns to.
  const engine::Vec3 rest = gate->localScale();
  auto seq = engine::Tweens::NewSequence();
  seq->SetTarget(&gate->gameObject());
  seq->Append(engine::Tweens::Scale(*gate, rest * 1.6f, 0.35f)->SetEase(engine::Ease::OutBack));
  seq->Append(engine::Tweens::Scale(*gate, rest, 0.5f)->SetEase(engine::Ease::OutBounce));
  seq->SetLoops(2);
}

}  // namespace content
