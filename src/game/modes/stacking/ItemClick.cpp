/*
 * Writes one fixed log line for each click it receives.
 */
#include "game/modes/stacking/ItemClick.h"

#include "engine/core/Log.h"

namespace game {

void ItemClick::OnPointerClick(const engine::PointerEventData&) { engine::Log::Info("您点击了该物体"); }

}  // namespace game
