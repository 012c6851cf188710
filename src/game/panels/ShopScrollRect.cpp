/*
 * Makes a scroll view move in whole pages. Drags, arrow keys, the wheel and direct calls only
 * choose targetHorizontalPosition from pageArray; Update eases the view towards it frame by frame
 * and holds still during a drag. OpenToggle switches on the page's toggle if it has one, and
 * otherwise goes straight to MoveToPage, which sets the target and runs changeAction.
 */
#include "game/panels/ShopScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace game {

void ShopScrollRect::Awake() { Bind(); }

void ShopScrollRect::Start() { Bind(); }

void ShopScrollRect::Bind() {
  if (!scrollRect) scrollRect = gameObject().GetComponent<engine::ScrollRect>();
  // Awake and Start both call this: Start tries again if the scroll view was not found earlier,
  // and bound keeps the drag listeners from being added twice.
  if (bound || !scrollRect) return;
  bound = true;
  scrollRect->onBeginDrag.AddListener([this] { BeginDrag(); });
  scrollRect->onEndDrag.AddListener([this] { EndDrag(); });
}

void ShopScrollRect::BeginDrag() { isDraging = true; }

void ShopScrollRect::EndDrag() {
  isDraging = false;
  if (!scrollRect || pageArray.empty()) return;
  const int index = NearestPage(scrollRect->horizontalNormalizedPosition());
  targetHorizontalPosition = pageArray[static_cast<size_t>(index)];
  if (changeActionIndex) changeActionIndex(index);
  OpenToggle(index);
}

int ShopScrollRect::NearestPage(float position) const {
  int best = 0;
  for (size_t i = 1; i < pageArray.size(); ++i) {
    if (std::abs(pageArray[i] - position) < std::abs(pageArray[static_cast<size_t>(best)] - position)) {
      best = static_cast<int>(i);
    }
  }
  return best;
}

void ShopScrollRect::OpenToggle(int index) {
  if (index >= 0 && static_cast<size_t>(index) < toggleArray.size() && toggleArray[static_cast<size_t>(index)]) {
    toggleArray[static_cast<size_t>(index)]->SetIsOn(true);
    return;
  }
  MoveToPage(index);
}

void ShopScrollRect::MoveToPage(int index) {
  if (index < 0 || static_cast<size_t>(index) >= pageArray.size()) return;
  targetHorizontalPosition = pageArray[static_cast<size_t>(index)];
  if (changeAction) changeAction();
}

bool ShopScrollRect::ShownToPlayer() const {
  // While a panel is still fading, its alpha is below 1 and keys and wheel are ignored.
  return gameObject().activeInHierarchy() && engine::CanvasGroup::EffectiveAlpha(gameObject()) >= 1 &&
         engine::CanvasGroup::AllowsInteraction(gameObject());
}

void ShopScrollRect::TurnPage(int step) {
  if (pageArray.empty()) return;
  const int last = static_cast<int>(pageArray.size()) - 1;
  const int index = std::clamp(CurrentPage() + step, 0, last);
  // At either end the clamp gives the current page again: with two pages, a step right from page 1
  // stays at 1 and runs no callback.
  if (pageArray[static_cast<size_t>(index)] == targetHorizontalPosition) return;
  if (changeActionIndex) changeActionIndex(index);
  OpenToggle(index);
}

void ShopScrollRect::Update() {
  if (!scrollRect || isDraging) return;
  if (ShownToPlayer()) {
    const engine::Vec2 wheel = engine::Input::mouseScrollDelta();
    if (engine::Input::GetKeyDown(engine::Key::Left) || wheel.y > 0 || wheel.x < 0) {
      TurnPage(-1);
    } else if (engine::Input::GetKeyDown(engine::Key::Right) || wheel.y < 0 || wheel.x > 0) {
      TurnPage(1);
    }
  }
  const float current = scrollRect->horizontalNormalizedPosition();
  // Capped at 1 so that a long frame lands on the target and does not overshoot; a smoothing of 4
  // and a frame of 0.5 seconds would otherwise give 2.
  const float t = std::min(1.0f, engine::Time::deltaTime() * smoothing);
  scrollRect->SetHorizontalNormalizedPosition(current + (targetHorizontalPosition - current) * t);
}

}  // namespace game
