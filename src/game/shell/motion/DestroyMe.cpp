#include "game/shell/motion/DestroyMe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/PETimeUnit.h"
#include "game/shell/TimerSystem.h"

namespace game {

void DestroyMe::OnEnable() {
  const int mine = ++generation;
  engine::Ref<DestroyMe> self(this);
  TimerSystem::Instance()->AddTimeTask(
      [self, mine] {
        if (!self || self->generation != mine || !self->gameObject().activeInHierarchy()) return;
        ObjectPool::Instance()->Unspawn(&self->gameObject());
      },
      time, 1, false, PETimeUnit::Second);
}

void DestroyMe::OnDisable() { ++generation; }

}  // namespace game
