#include "game/modes/field/LandingMarker.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Cube.h"

namespace game {

namespace {
// The pieces' radius at size 1, as the field places them.
constexpr float kRadius = 0.21f;
}  // namespace

void LandingMarker::LateUpdate() {
  if (!mark) return;
  Cube* held = manager && manager->isControl && !manager->isPause ? manager->cube.Get() : nullptr;
  if (!held || held->isOpenRigidbody) {
    if (mark->activeSelf()) mark->SetActive(false);
    return;
  }
  const engine::Vec3 at = held->transform().position();
  const float radius = kRadius * held->transform().localScale().x;
  // From just under the held piece (a ray from inside it would miss), straight down; triggers are the held
  // piece itself and the field's sensors, not what it would land on.
  engine::RaycastHit hit;
  const engine::Vec3 from = at - engine::Vec3(0, radius + 0.01f, 0);
  if (!engine::Physics::Raycast(from, {0, -1, 0}, hit, 30.0f, engine::LayerMask::kDefaultRaycastLayers, false)) {
    if (mark->activeSelf()) mark->SetActive(false);
    return;
  }
  if (!mark->activeSelf()) mark->SetActive(true);
  // Resting on the surface, not across it: the floor's plank stays whole under it.
  const float height = 2 * radius * 0.35f;
  mark->transform().SetPosition({at.x, hit.point.y + height / 2 + 0.02f, hit.point.z - 0.05f});
  mark->transform().SetLocalScale({2 * radius, height, 1});
}

}  // namespace game
