#include "content/field/EffectLifetime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/shell/ObjectPool.h"
#include "game/shell/TimerSystem.h"

namespace content {

void EffectLifetime::OnEnable() {
  for (engine::ParticleSystem* ps : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    ps->Clear();
    ps->Play();
  }
  // A give-back left over from an earlier life of this object finds the Ref null.
  const engine::Ref<EffectLifetime> self(this);
  game::TimerSystem::Instance()->AddTimeTask(
      [self] {
        EffectLifetime* e = self.Get();
        if (!e || !e->gameObject().activeSelf()) return;
        game::ObjectPool::Instance()->Unspawn(&e->gameObject());
      },
      time, 1, false, game::PETimeUnit::Second);
}

}  // namespace content
