#include "game/shell/motion/DestroyMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/PETimeUnit.h"
#include "game/shell/TimerSystem.h"

namespace game {

void DestroyMe::OnEnable() {
  // Taken back before the time is up, the object starts a new life and this Ref reads null.
  engine::Ref<DestroyMe> self(this);
  TimerSystem::Instance()->AddTimeTask(
      [self] {
        if (!self || !self->gameObject().activeInHierarchy()) return;
        ObjectPool::Instance()->Unspawn(&self->gameObject());
      },
      time, 1, false, PETimeUnit::Second);
}

}  // namespace game
