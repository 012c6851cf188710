#include "game/shell/motion/UIMove.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Lang.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace game {

namespace {

constexpr float kDistance = 820;
constexpr float kRestartX = 390;

// Gives null for a child index past the end, so SetTexts skips that label.
engine::Text* ChildText(engine::Transform& t, int i) {
  if (i >= t.childCount()) return nullptr;
  return t.GetChild(i)->gameObject().GetComponent<engine::Text>();
}

}  // namespace

void UIMove::SetTexts(const std::string& user) {
  if (engine::Text* a = ChildText(transform(), 0)) a->text = user;
  if (engine::Text* b = ChildText(transform(), 1)) b->text = std::to_string(NUM[engine::Random::Range(0, 3)]);
}

void UIMove::Awake() { SetTexts(engine::Tr("marquee.user_id") + std::to_string(engine::Random::Range(100, 1000))); }

void UIMove::Start() {
  Invoke([this] { Scroll(); }, wait);
}

// One pass to the left; at its end the ticker jumps back to the right and the next pass starts.
void UIMove::Scroll() {
  if (stopped) return;
  scroll = engine::Tweens::LocalMoveX(transform(), transform().localPosition().x - kDistance, time)
               ->SetEase(engine::Ease::Linear)
               ->OnComplete([this] { Wrap(); });
  scroll->SetTarget(&gameObject());
}

void UIMove::Wrap() {
  engine::Vec3 p = transform().localPosition();
  // From here a pass ends at 390 - 820 = -430; the first pass starts wherever the object was
  // placed.
  p.x = kRestartX;
  transform().SetLocalPosition(p);
  SetTexts("5454" + std::to_string(engine::Random::Range(1111, 9999)));
  Scroll();
}

void UIMove::Stop() {
  stopped = true;
  if (scroll) scroll->Kill();
}

}  // namespace game
