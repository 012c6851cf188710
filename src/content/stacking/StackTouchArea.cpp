/*
 * Turns the pointer's press, drag and release into the running stacking game's item calls, and
 * drops an event when no MergeMainGame instance is set.
 */
#include "content/stacking/StackTouchArea.h"

#include "game/modes/stacking/MergeMainGame.h"

namespace content {

void StackTouchArea::OnPointerDown(const engine::PointerEventData&) {
  if (auto* g = game::MergeMainGame::mThis) g->ItemEnter();
}

void StackTouchArea::OnDrag(const engine::PointerEventData&) {
  if (auto* g = game::MergeMainGame::mThis) g->ItemMove();
}

void StackTouchArea::OnPointerUp(const engine::PointerEventData&) {
  if (auto* g = game::MergeMainGame::mThis) g->ItemUp();
}

}  // namespace content
