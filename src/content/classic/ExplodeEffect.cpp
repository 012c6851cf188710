/*
 * Plays the merge flash on a pooled object: OnEnable rewinds it for a new use, then Update drives
 * the ring from age and returns the object once time is up.
 */
#include "content/classic/ExplodeEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/ObjectPool.h"

namespace content {

void ExplodeEffect::OnEnable() {
  age = 0;
  const auto& kids = transform().children();
  if (!kids.empty()) {
    if (auto* ps = kids[0]->gameObject().GetComponent<engine::ParticleSystem>()) {
      ps->Stop(true);
      ps->Play();
    }
  }
  if (kids.size() > 1) kids[1]->SetLocalScale(engine::Vec3(1));
}

void ExplodeEffect::Update() {
  age += engine::Time::deltaTime();
  const auto& kids = transform().children();
  if (kids.size() > 1) {
    // The clamp holds the ring at full size and invisible until the object goes back. Halfway, at
    // 0.175 s, it has 1.4 times its size and alpha 0.5.
    const float k = std::min(1.0f, age / ringTime);
    kids[1]->SetLocalScale(engine::Vec3(1 + (ringScale - 1) * k));
    if (auto* sr = kids[1]->gameObject().GetComponent<engine::SpriteRenderer>()) sr->color.a = 1 - k;
  }
  if (age >= time) game::ObjectPool::Instance()->Unspawn(&gameObject());
}

}  // namespace content
