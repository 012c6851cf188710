/*
 * Arranges a wheel's children, settles the winning slot and starts the rotation tween. The slot is
 * fixed before the wheel turns, so the caller has the result at once, while the callback waits for
 * the tween to complete.
 */
#include "game/shell/motion/Extensions.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

int Extensions::StartTurn(engine::RectTransform& wheel, float distance, float time, bool isRange, int rangeNum,
                          std::function<void()> callback, const std::vector<engine::Sprite*>& sprites) {
  const float r = wheel.size().x * distance;
  const float s = std::sqrt(3.0f) / 2;
  // Corners of a hexagon, from the top and on through the right side: with r = 100, slot 1 is at
  // about (86.6, 50).
  const engine::Vec2 slots[6] = {{0, r}, {r * s, r / 2}, {r * s, -r / 2}, {0, -r}, {-r * s, -r / 2}, {-r * s, r / 2}};
  engine::Transform& t = wheel.transform();
  for (int i = 0; i < 6 && i < t.childCount(); ++i) {
    engine::GameObject& child = t.GetChild(i)->gameObject();
    // Only where both a picture and a slot exist is the picture replaced.
    if (i < static_cast<int>(sprites.size())) {
      if (auto* img = child.GetComponent<engine::Image>()) img->sprite = sprites[i];
    }
    // A distance of 0 leaves the children where they are.
    if (distance != 0) {
      if (auto* rt = child.GetComponent<engine::RectTransform>()) {
        rt->SetAnchoredPosition(slots[i]);
      } else {
        child.transform().SetLocalPosition({slots[i].x, slots[i].y, 0});
      }
    }
    const engine::Vec3 p = child.transform().localPosition();
    engine::Log::Debug(std::to_string(std::sqrt(p.x * p.x + p.y * p.y)));
  }

  int angle = 0;
  int result = 0;
  if (isRange) {
    // Each slot spans 60 degrees, so a rangeNum of 2 gives angle 120.
    angle = rangeNum * 60;
    result = rangeNum;
  } else {
    angle = engine::Random::Range(0, 360);
    // Integer division finds the slot: a random angle of 130 gives 2, and the wheel stops at 130
    // rather than at a multiple of 60.
    result = angle / 60;
  }
  auto tween = engine::Tweens::LocalRotate(t, {0, 0, static_cast<float>(angle + 1800)}, time,
                                           engine::RotateMode::FastBeyond360);
  // An empty callback is not attached, so the tween has nothing empty to call.
  if (callback) tween->OnComplete(std::move(callback));
  return result;
}

}  // namespace game
