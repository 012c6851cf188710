/*
 * A ball in the volume gets an impulse of 0.005 along x and 0.05 along z on entering and again on
 * each stay callback, so the push adds up.
 */
#include "game/modes/bounce/ServiceArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/modes/bounce/Ball.h"

namespace game {

void ServiceArea::Push(engine::Collider& other) {
  engine::Rigidbody* rb = other.attachedRigidbody();
  engine::GameObject& go = rb ? rb->gameObject() : other.gameObject();
  if (!go.CompareTag("Cube") || !rb) return;
  Ball* ball = go.GetComponent<Ball>();
  if (!ball || !ball->isLeave) return;
  rb->AddForce(engine::Vec3(0.1f, 0, 1) * 0.05f, engine::ForceMode::Impulse);
}

}  // namespace game
