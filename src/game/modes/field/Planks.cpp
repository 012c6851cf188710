/*
 * Runs the goal gate of a level. SetLevel shows the goal on the display piece and closes the gate;
 * Unlock sends the arriving piece to that display, schedules Open and tells BattleManager to go
 * on. Next and Open both go through SetTrigger, whose counter decides between shaking the lock and
 * sliding the doors. OnDisable puts the pose and the counter back, so a pooled gate starts its
 * next use from the beginning.
 */
#include "game/modes/field/Planks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/modes/field/BattleManager.h"
#include "game/modes/field/Cube.h"
#include "game/modes/field/PlanksItem.h"
#include "game/shell/TimerSystem.h"

namespace game {

namespace {
void SetCollidersOn(std::initializer_list<engine::BoxCollider*> colliders, bool on) {
  for (engine::BoxCollider* c : colliders) {
    if (c) c->SetEnabled(on);
  }
}
}  // namespace

void Planks::Awake() {
  items.clear();
  for (PlanksItem* item : gameObject().GetComponentsInChildren<PlanksItem>(true)) {
    item->Init(this);
    items.emplace_back(item);
    // Pushed together with items, so index i means the same door in both. The position is taken
    // before a tween can move the door, and both sliding and resetting measure from it.
    doorRest.push_back(item->transform().localPosition());
  }
}

void Planks::OnDisable() { ResetPose(); }

void Planks::SetLevel(int level) {
  const bool ballMode = BattleManager::Instance()->gameType == GameType::Ball;
  if (ball) ball->gameObject().SetActive(ballMode);
  if (cube) cube->gameObject().SetActive(!ballMode);
  if (ballMode && ball) {
    // Only the number face shows the goal in ball mode.
    for (engine::MeshRenderer* r : ball->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
      r->SetEnabled(false);
    }
    ball->SetTexture(level);
  } else if (!ballMode && cube) {
    cube->SetLevel(level, true, true);
    // The goal piece gets the same size at every level, so it does not grow with the number it
    // shows.
    cube->SetSize(0.5f, false);
  }
  isOpen = false;
  // Colliders and isOpen change together here and, the other way round, in Open.
  SetCollidersOn({box.Get(), box2.Get(), wall.Get()}, true);
}

void Planks::Next() { SetTrigger(); }

void Planks::Unlock(Cube* arriving) {
  const bool ballMode = BattleManager::Instance()->gameType == GameType::Ball;
  Cube* display = ballMode ? ball.Get() : cube.Get();
  // Stays 0 when no piece arrives, and NextLevel then receives that 0.
  int level = 0;
  if (arriving) {
    level = arriving->levelNum;
    if (display) {
      arriving->Unlock(display->transform());
    } else {
      // With no display piece to fly to, the arriving one is recycled at once instead of staying
      // on the field.
      arriving->Recycle();
    }
  }
  // The gate goes back to the pool with its map; a late opening then finds the Ref null.
  const engine::Ref<Planks> self(this);
  TimerSystem::Instance()->AddTimeTask(
      [self] {
        Planks* p = self.Get();
        // A gate that still exists but is inactive must not open, as that would undo the pose
        // OnDisable has just restored.
        if (p && p->gameObject().activeInHierarchy()) p->Open();
      },
      0.3f, 1, false, PETimeUnit::Second);
  // Runs immediately, about 0.3 seconds before the doors are told to open.
  BattleManager::Instance()->NextLevel(level);
}

// Counts calls since the last ResetPose, whether they come from Next or Open.
void Planks::SetTrigger() {
  goOnCount += 1;
  if (goOnCount == 1) {
    // First "GoOn": the lock shakes.
    if (lockImage) {
      engine::Transform& t = lockImage->transform();
      // Six yoyo loops of 0.08 seconds take 0.48 in all; the even number brings the lock back to
      // its starting angle.
      engine::Tweens::LocalRotate(t, {0, 0, 12}, 0.08f)->SetLoops(6, engine::LoopType::Yoyo);
    }
    return;
  }
  // Second: the doors slide apart.
  for (size_t i = 0; i < items.size(); ++i) {
    if (PlanksItem* item = items[i].Get()) {
      // A door left of the centre goes further left: resting at x = -1.5 it ends at -4.5. The
      // target starts from doorRest, not the current place, so another call does not push it
      // further out.
      const float dir = item->transform().localPosition().x < 0 ? -1.0f : 1.0f;
      engine::Tweens::LocalMoveX(item->transform(), doorRest[i].x + dir * 3.0f, 0.5f);
    }
  }
}

void Planks::Open() {
  SetTrigger();
  PlayNewAnimation();
  if (sr) sr->SetEnabled(false);
  if (lockImage) lockImage->SetActive(false);
  BattleManager::Instance()->ShakeUp();
  SetCollidersOn({box.Get(), box2.Get(), wall.Get()}, false);
  isOpen = true;
}

void Planks::PlayNewAnimation() {
  newAnimationPlayed = true;
  if (lockRing) engine::Tweens::Scale(*lockRing, kRingRestScale * 2.2f, 0.6f)->SetEase(engine::Ease::OutBack);
}

// Tweens are killed before the values are set, otherwise one still running would overwrite the
// restored pose on its next step.
void Planks::ResetPose() {
  goOnCount = 0;
  newAnimationPlayed = false;
  if (lockRing) {
    engine::Tweens::Kill(&lockRing->gameObject());
    lockRing->SetLocalScale(engine::Vec3(kRingRestScale));
  }
  if (sr) sr->SetEnabled(true);
  if (lockImage) {
    engine::Tweens::Kill(lockImage.Get());
    lockImage->transform().SetLocalEulerAngles({0, 0, 0});
    lockImage->SetActive(true);
  }
  for (size_t i = 0; i < items.size() && i < doorRest.size(); ++i) {
    if (PlanksItem* item = items[i].Get()) {
      engine::Tweens::Kill(&item->gameObject());
      item->transform().SetLocalPosition(doorRest[i]);
    }
  }
}

}  // namespace game
