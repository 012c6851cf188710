/*
 * Schedules the object's delayed destruction once, when the component starts.
 */
#include "game/shell/motion/DestoryTiem.h"

#include "engine/core/GameObject.h"

namespace game {

void DestoryTiem::Start() { engine::GameObject::Destroy(&gameObject(), time); }

}  // namespace game
