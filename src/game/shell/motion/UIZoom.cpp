#include "game/shell/motion/UIZoom.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void UIZoom::Start() {
  started = true;
  restScale = transform().localScale();
  // A Stop that came before the first frame holds the pulse back until StartT.
  if (!stopped) Begin();
}

void UIZoom::Begin() {
  if (pulse) pulse->Kill();
  transform().SetLocalScale(restScale);
  pulse = engine::Tweens::Scale(transform(), engine::Vec3(value), time)->SetRelative()->SetLoops(-1, engine::LoopType::Yoyo);
}

void UIZoom::Stop() {
  stopped = true;
  if (pulse) pulse->Pause();
}

void UIZoom::StartT() {
  stopped = false;
  if (started) Begin();
}

}  // namespace game
