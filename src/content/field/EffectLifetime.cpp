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
  const engine::Ref<EffectLifetime> self(this);
  const unsigned life = generation;
  game::TimerSystem::Instance()->AddTimeTask(
      [self, life] {
        EffectLifetime* e = self.Get();
        if (!e || e->generation != life || !e->gameObject().activeSelf()) return;
        game::ObjectPool::Instance()->Unspawn(&e->gameObject());
      },
      time, 1, false, game::PETimeUnit::Second);
}

void EffectLifetime::OnDisable() { ++generation; }

}  // namespace content
